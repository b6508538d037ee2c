// Where an interface element sits on its canvas: a rectangle hung from anchors in its parent's
// rectangle. The anchors are points of the parent (0..1 each way); when the two anchors differ
// the rectangle stretches with the parent. `offset` moves the pivot away from the anchors and
// `size` is added to the anchors' span, both in canvas units (reference pixels). The object's
// Transform scales the rectangle about its pivot (animations and tweens pulse UI that way);
// its position and rotation play no part in the layout.
#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace sw {

class Canvas;

// An axis-aligned rectangle in screen pixels (origin lower-left) or in canvas units.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  [[nodiscard]] Vector2 min() const { return {x, y}; }
  [[nodiscard]] Vector2 max() const { return {x + width, y + height}; }
  [[nodiscard]] Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // An empty rectangle contains nothing.
  [[nodiscard]] bool Contains(Vector2 p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const UiRect&) const = default;
};

// The two anchors; in data a point [x, y] (both anchors there), "stretch" (the whole parent) or
// {"min": [x, y], "max": [x, y]}.
struct Anchors {
  Vector2 min{0.5f, 0.5f};
  Vector2 max{0.5f, 0.5f};
  bool operator==(const Anchors&) const = default;
};

class RectTransform final : public Component {
 public:
  Anchors anchor;
  Vector2 pivot{0.5f, 0.5f};  // the point of the rectangle that `offset` places, 0..1
  Vector2 offset;             // pivot from the anchors' reference point, canvas units
  Vector2 size;               // added to the anchors' span, canvas units

  [[nodiscard]] Vector2 sizeDelta() const { return size; }
  void sizeDelta(Vector2 s) { size = s; }
  // The rectangle's own size in canvas units, before any scale.
  [[nodiscard]] Vector2 rectSize() const;

  // The canvas this element is laid out on (the nearest one up the hierarchy), or nullptr.
  [[nodiscard]] Canvas* canvas() const;
  // The rectangle in screen pixels as it shows this frame (scales and the canvas included).
  [[nodiscard]] UiRect screenRect() const;

  // The pivot in screen pixels (z = 0) and the rotation of the object's Transform, with setters,
  // so that position tweens move interface elements: setting the position changes `offset`.
  [[nodiscard]] Vector3 position() const;
  void position(Vector3 screen);
  [[nodiscard]] Quaternion rotation() const;
  void rotation(Quaternion q);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("anchor", &RectTransform::anchor);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("offset", &RectTransform::offset);
    t.Field("size", &RectTransform::size);
  }
};

template <>
struct Codec<Anchors> {
  static void Load(Anchors& a, const nlohmann::json& j, LoadContext& ctx);
  static void Remap(Anchors&, const CloneMap&) {}
};

}  // namespace sw
