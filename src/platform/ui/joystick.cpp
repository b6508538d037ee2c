/*
 * Each frame's touches go to every enabled joystick through TrackAll, and Track decides whether
 * the stick follows the finger it holds, lets it go or grabs another. An engaged finger id is what
 * marks the stick as held; Grab sets it along with the base, Follow then changes only the value,
 * and Release clears id and value.
 */
#include "platform/ui/joystick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_over_control.h"
#include "platform/ui/rect_transform.h"

namespace sw {
namespace {

// Enabled joysticks, in the order they were enabled.
std::vector<Joystick*>& Enabled() {
  static std::vector<Joystick*> enabled;
  return enabled;
}

bool Lifted(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

Joystick* Joystick::instance() {
  return Enabled().empty() ? nullptr : Enabled().back();
}

Vector2 Joystick::Read(Vector2 value) {
  constexpr float kSteps = 65536;  // a power of two: the steps are exact floats
  return {std::round(value.x * kSteps) / kSteps, std::round(value.y * kSteps) / kSteps};
}

float Joystick::radiusPixels() const {
  float scale = 1;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) scale = canvas->scaleFactor();
  // The floor of 1 keeps Follow from dividing by zero when the radius or the canvas scale is 0.
  return std::max(radius * scale, 1.0f);
}

void Joystick::Track(const std::vector<Touch>& touches) {
  if (fingerId_) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [this](const Touch& t) { return t.fingerId == *fingerId_; });
    if (it != touches.end() && !Lifted(it->phase)) {
      Follow(*it);
      return;
    }
    // A held finger that is missing from the list counts as lifted too. Fingers already down are
    // tried first; one that began this frame is left to the loop below.
    Release();
    for (const Touch& t : touches) {
      if (t.phase != TouchPhase::Began && !Lifted(t.phase) && MayGrab(t.position)) {
        Grab(t);
        return;
      }
    }
  }
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began && MayGrab(t.position)) {
      Grab(t);
      return;
    }
  }
}

void Joystick::TrackAll(const std::vector<Touch>& touches) {
  for (Joystick* j : Enabled())
    j->Track(touches);
}

bool Joystick::MayGrab(Vector2 at) const {
  if (PointerOverControl::IsOver(at)) return false;
  const auto* area = gameObject().GetComponent<RectTransform>();
  return !area || area->screenRect().Contains(at);
}

void Joystick::Grab(const Touch& finger) {
  fingerId_ = finger.fingerId;
  base_ = finger.position;
  value_ = Vector2::zero();
}

void Joystick::Follow(const Touch& finger) {
  const float r = radiusPixels();
  const Vector2 offset = finger.position - base_;
  // With radius 120, scale 1 and deadZone 0.08 the circle is 9.6 pixels: an offset of 9 keeps the
  // old value, 60 to the right gives 0.5.
  if (offset.magnitude() < deadZone * r) return;
  value_ = Read(Vector2::ClampMagnitude(offset, r) / r);
}

void Joystick::Release() {
  fingerId_.reset();
  value_ = Vector2::zero();
}

void Joystick::OnEnabled() {
  Enabled().push_back(this);
}

void Joystick::OnDisabled() {
  std::erase(Enabled(), this);
  Release();
}

}  // namespace sw
