// The floating on-screen stick. It appears where a finger goes down (outside any control, and
// inside its object's rectangle when it has one: a screen keeps it off a banner so), stays
// with that finger until it lifts, and reports the finger's offset from where it went down as a
// horizontal and a vertical value in [-1, 1]: the edge is `radius` away, and a finger beyond the
// edge holds the stick at the edge in the finger's direction. At rest, with no finger on it, both
// values are 0 and it is hidden. Under a screen-space canvas the radius is in the canvas's
// reference pixels, so the stick keeps its size against the rest of the interface whatever the
// window; on no such canvas it is in screen pixels.
//
// The values are read to a 65536th of the radius (`Read`), far finer than a finger, so the same
// offset in the interface's frame gives the same bits on every screen: a size's pixels round the
// finger's position differently, and a value a bit apart steers the game a bit apart.
//
// A thumb held still trembles by a pixel or three: an offset under `deadZone` of the radius moves
// nothing, so the stick keeps the value it last had outside that circle (0 until the finger
// first leaves it). When the stick's finger lifts while another stays down (not on a control),
// that one carries on as the stick from where it is.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"

namespace sw {

class Joystick final : public Component {
 public:
  float radius = 120;      // from the base centre to the edge (see above); under 1 counts as 1
  float deadZone = 0.08f;  // of the radius: offsets inside it keep the last value

  // The joystick enabled most recently that is still enabled, or nullptr.
  static Joystick* instance();
  // A value as the stick reads it: each part to the nearest 65536th.
  [[nodiscard]] static Vector2 Read(Vector2 value);

  [[nodiscard]] float Horizontal() const { return value_.x; }
  [[nodiscard]] float Vertical() const { return value_.y; }
  [[nodiscard]] Vector2 value() const { return value_; }

  // What a renderer draws, in screen pixels: a ring of `radiusPixels()` around the base and the
  // knob inside it. The same radius turns finger offsets into values.
  [[nodiscard]] bool visible() const { return fingerId_.has_value(); }
  [[nodiscard]] Vector2 baseCenter() const { return base_; }
  [[nodiscard]] Vector2 knobPosition() const { return base_ + value_ * radiusPixels(); }
  [[nodiscard]] float radiusPixels() const;

  // Takes in this frame's touches; the UI system runs it for every enabled joystick right after
  // input is read, so every hook of the frame sees the same values.
  void Track(const std::vector<Touch>& touches);
  static void TrackAll(const std::vector<Touch>& touches);

  void OnEnabled() override;
  void OnDisabled() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("radius", &Joystick::radius);
    t.Field("deadZone", &Joystick::deadZone);
  }

 private:
  // A finger at `at` may bring the stick out: on no control, within the stick's rectangle.
  [[nodiscard]] bool MayGrab(Vector2 at) const;
  // Brings the stick out under `finger`, at rest.
  void Grab(const Touch& finger);
  void Follow(const Touch& finger);
  void Release();

  std::optional<int> fingerId_;
  Vector2 base_;
  Vector2 value_;
};

}  // namespace sw
