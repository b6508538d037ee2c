// Keeps the controls of a screen clear of the banner advertisement: its rectangle stretches over
// its parent, and every frame its bottom edge (or its top edge, for a banner along the top) moves
// in by the height of the banners on screen. A screen puts its controls and panels under it.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/rect_transform.h"

namespace stackway {

class BannerInset final : public sw::Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  sw::Ref<sw::RectTransform> rect;  // this object's rectangle
};

// `points` of banner height in units of the canvas `rect` is laid out on.
float BannerPointsToCanvasUnits(float points, const sw::RectTransform& rect);

}  // namespace stackway
