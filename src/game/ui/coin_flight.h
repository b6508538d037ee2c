// Coins won fly into the coin counter: when the stored coins grow during a level, the coin
// pictures under this object leave the middle of the screen one after another and land on the
// counter, then hide again. The pictures hang from the top-right corner of the canvas, where the
// counter sits `landing` away. Real time, so the flight runs while a panel holds the game still.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"

namespace stackway {

class CoinFlight final : public sw::Behaviour {
 public:
  static constexpr float kFlightSeconds = 0.55f;
  static constexpr float kStagger = 0.07f;  // between two coins' starts

  std::vector<sw::Ref<sw::RectTransform>> coins;
  sw::Vector2 landing{-190, -110};

  void OnStart() override;
  void OnFrame() override;

  bool flying() const { return clock_ >= 0; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("coins", &CoinFlight::coins);
    t.Field("landing", &CoinFlight::landing);
  }

 private:
  void Place(float seconds);

  int seen_ = 0;      // the stored coins last frame
  float clock_ = -1;  // seconds into the flight, or -1 when none is under way
};

}  // namespace stackway
