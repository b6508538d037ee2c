// What `--tap` and `--shot-at` do to a windowed run: taps on named controls once the start scene
// has settled (or, with `--shot-at`, once its moment came), one after another, and the frame at
// which the screenshot is due: the last of --frames, or a little after the moment `--shot-at`
// names and the taps (frames before the moment need not be drawn).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "shot_moment.h"

namespace stackway {

class MenuState;

class ShotScript final : public sw::System {
 public:
  ShotScript(std::vector<std::string> taps, std::optional<ShotMoment> moment);

  // Before input reads the frame, like the bot: the taps are part of it.
  int order() const override { return sw::SystemOrder::Input - 20; }
  void BeginFrame() override;

  // After each frame: true when this frame is the one to write. `lastFrame` is the run's last.
  bool Due(bool lastFrame);
  // Whether the coming frame needs drawing: with a moment to wait for, only once it came.
  bool Drawing() const { return !moment_ || since_ >= 0; }
  // With a moment: whether it came (a run that ends before it fails).
  bool MomentCame() const { return !moment_ || since_ >= 0; }
  // The first control asked for that was never tapped (none came on screen by that name), or "".
  [[nodiscard]] std::string Untapped() const {
    return nextTap_ < taps_.size() ? taps_[nextTap_] : std::string();
  }

 private:
  bool Holds() const;
  bool TapsDone() const;
  int Settle() const;  // frames from the moment to the picture

  const MenuState* menu_;  // the engine's, for the garage's mode
  std::vector<std::string> taps_;
  size_t nextTap_ = 0;
  int wait_ = 30;  // frames until the next tap may go
  std::optional<ShotMoment> moment_;
  int held_ = 0;    // frames the moment has held in a row (the bridge must have been a while)
  int since_ = -1;  // frames since the moment came; -1: not yet
};

}  // namespace stackway
