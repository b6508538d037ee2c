#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/codecs.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace sw {
namespace {

// An element's frame on its canvas: canvas point = pivot + scale * local point, and its
// rectangle in local units around the pivot.
struct Placement {
  Vector2 pivot;
  Vector2 scale{1, 1};
  UiRect local;
};

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

Placement CanvasPlacement(const Canvas& canvas) {
  Vector2 s = canvas.size();
  return {{0, 0}, {1, 1}, {0, 0, s.x, s.y}};
}

// The parent frame an element hangs in: the nearest RectTransform above it, or the canvas.
Placement ParentPlacement(const Transform& t, const Canvas& canvas);

Vector2 AnchorReference(const RectTransform& r, const UiRect& parent, Vector2& span) {
  Vector2 lo = parent.min() + Mul(r.anchor.min, {parent.width, parent.height});
  Vector2 hi = parent.min() + Mul(r.anchor.max, {parent.width, parent.height});
  span = hi - lo;
  return lo + Mul(span, r.pivot);
}

Placement Place(const RectTransform& r, const Canvas& canvas) {
  if (&r.gameObject() == &canvas.gameObject()) return CanvasPlacement(canvas);
  Placement parent = ParentPlacement(r.transform(), canvas);
  Vector2 span;
  Vector2 pivotLocal = AnchorReference(r, parent.local, span) + r.offset;
  Vector2 size = span + r.size;
  Vector3 scale = r.transform().localScale();
  Placement p;
  p.pivot = parent.pivot + Mul(parent.scale, pivotLocal);
  p.scale = Mul(parent.scale, {scale.x, scale.y});
  p.local = {-r.pivot.x * size.x, -r.pivot.y * size.y, size.x, size.y};
  return p;
}

Placement ParentPlacement(const Transform& t, const Canvas& canvas) {
  for (Transform* p = t.parent(); p; p = p->parent()) {
    if (&p->gameObject() == &canvas.gameObject()) break;
    if (const auto* r = p->gameObject().GetComponent<RectTransform>()) return Place(*r, canvas);
  }
  return CanvasPlacement(canvas);
}

UiRect CanvasRect(const Placement& p) {
  Vector2 a = p.pivot + Mul(p.scale, p.local.min());
  Vector2 b = p.pivot + Mul(p.scale, p.local.max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The screen rectangle covering a canvas rectangle; empty when any corner is behind the camera.
UiRect ToScreen(const Canvas& canvas, const UiRect& r) {
  Vector2 corners[] = {r.min(), {r.x + r.width, r.y}, {r.x, r.y + r.height}, r.max()};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vector2 c : corners) {
    Vector3 s = canvas.CanvasToScreen(c);
    if (s.z <= 0) return {};
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Codec<Anchors>::Load(Anchors& a, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string() && j.get<std::string>() == "stretch") {
    a = {{0, 0}, {1, 1}};
  } else if (j.is_array()) {
    Codec<Vector2>::Load(a.min, j, ctx);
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
