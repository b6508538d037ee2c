/*
 * Reads anchors from JSON and translates between an element's layout and the screen. The size and
 * screen getters look up the canvas and compute the placement on each call, so nothing is cached
 * here; the position setter runs the mapping backwards and stores the result in `offset`.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/codecs.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

namespace sw {

void Codec<Anchors>::Load(Anchors& a, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string() && j.get<std::string>() == "stretch") {
    a = {{0, 0}, {1, 1}};
  } else if (j.is_array()) {
    Codec<Vector2>::Load(a.min, j, ctx);
    // Equal anchors span nothing, so [0.5, 1] pins the element to the middle of the parent's top
    // edge without stretching.
    a.max = a.min;
  } else if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max")) {
    Codec<Vector2>::Load(a.min, j["min"], ctx);
    Codec<Vector2>::Load(a.max, j["max"], ctx);
  } else {
    ctx.Fail(
        R"(expected an anchor point [x, y], "stretch" or {"min": [x, y], "max": [x, y]}, got )" +
        j.dump());
  }
}

Vector2 RectTransform::rectSize() const {
  const Canvas* c = canvas();
  // Without a canvas there is no parent rectangle to stretch with, which leaves `size` alone.
  if (!c) return size;
  UiRect local = Place(*this, *c).local;
  return {local.width, local.height};
}

Canvas* RectTransform::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

UiRect RectTransform::screenRect() const {
  const Canvas* c = canvas();
  if (!c) return {};
  return ToScreen(*c, CanvasRect(Place(*this, *c)));
}

Vector3 RectTransform::position() const {
  const Canvas* c = canvas();
  if (!c) return {};
  Vector3 s = c->CanvasToScreen(Place(*this, *c).pivot);
  return {s.x, s.y, 0};
}

void RectTransform::position(Vector3 screen) {
  const Canvas* c = canvas();
  // Only a screen-space canvas maps pixels straight back to canvas units.
  if (!c || c->renderMode != RenderMode::ScreenSpaceOverlay) return;
  Placement parent = ParentPlacement(transform(), *c);
  Vector2 target = Vector2(screen) / c->scaleFactor();
  Vector2 span;
  Vector2 reference = AnchorReference(*this, parent.local, span);
  // Undoes the parent's placement: target 300, parent pivot 100, scale 2 and reference 50 give
  // (300 - 100) / 2 - 50 = 50. An axis scaled to 0 can't be divided back, so it keeps its old
  // offset.
  if (parent.scale.x != 0) offset.x = (target.x - parent.pivot.x) / parent.scale.x - reference.x;
  if (parent.scale.y != 0) offset.y = (target.y - parent.pivot.y) / parent.scale.y - reference.y;
}

Quaternion RectTransform::rotation() const {
  return transform().rotation();
}

void RectTransform::rotation(Quaternion q) {
  transform().rotation(q);
}

}  // namespace sw
