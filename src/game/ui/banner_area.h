// Reserves screen height for the banner advertisement: every frame its rectangle takes the
// height the banner has on screen (0 while none shows); the width stays.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/rect_transform.h"

namespace stackway {

class AdsState;

class BannerArea final : public sw::Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  sw::Ref<sw::RectTransform> image;  // this object's rectangle
  AdsState* ads_ = nullptr;          // the engine's, taken at start
};

}  // namespace stackway
