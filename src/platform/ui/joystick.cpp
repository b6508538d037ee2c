/*
 * Turns one finger's drag into a stick value. TrackAll hands the frame's touches to each enabled
 * joystick; Track follows the finger it already holds or looks for a new one, and Follow derives
 * value_ from the distance to base_.
 */
#include "platform/ui/joystick.h"

#include <algorithm>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_over_control.h"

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

float Joystick::radiusPixels() const {
  float scale = 1;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay) scale = canvas->scaleFactor();
  // The floor of 1 keeps Follow from dividing by zero.
  return std::max(radius * scale, 1.0f);
}

void Joystick::Track(const std::vector<Touch>& touches) {
  if (fingerId_) {
    auto it = std::find_if(touches.begin(), touches.end(),
                           [this](const Touch& t) { return t.fingerId == *fingerId_; });
    // A finger missing from the list counts as lifted. The search below still runs, so another
    // finger can take the stick in the same frame.
    if (it == touches.end() || Lifted(it->phase)) {
      Release();
    } else {
      Follow(*it);
      return;
    }
  }
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began && !PointerOverControl::IsOver(t.position)) {
      fingerId_ = t.fingerId;
      base_ = t.position;
      Follow(t);
      return;
    }
  }
}

void Joystick::TrackAll(const std::vector<Touch>& touches) {
  for (Joystick* j : Enabled())
    j->Track(touches);
}

void Joystick::Follow(const Touch& finger) {
  const float r = radiusPixels();
  // With r = 60, an offset of (30, 0) gives (0.5, 0), and (0, 120) is clamped to (0, 60) and gives
  // (0, 1).
  value_ = Vector2::ClampMagnitude(finger.position - base_, r) / r;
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
  // TrackAll no longer reaches a disabled joystick, so without this the last value would stay
  // held.
  Release();
}

}  // namespace sw
