/*
 * Computes where interface elements sit, first in canvas units and then in screen pixels. PlaceIn
 * derives one frame from its parent's, and two routes share it: WalkCanvas hands frames down to
 * the children, while Place and ParentPlacement call each other up to the canvas and compute on
 * the way back. CanvasRect and ToScreen then turn a frame into a rectangle. Nothing is kept
 * between calls, so a result is only as current as the transforms it was read from.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"

namespace sw {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

void Walk(const Canvas& canvas, const Transform& at, const Placement& frame, Selectable* control,
          FunctionRef<void(const PlacedElement&)> visit) {
  for (Transform* child : at.children()) {
    GameObject& go = child->gameObject();
    // Skipping here drops the whole subtree, not just this object.
    if (!go.activeSelf() || go.GetComponent<Canvas>()) continue;
    // An object without a RectTransform is not visited, but it passes its parent's frame and the
    // nearest control on to its children.
    Placement placed = frame;
    Selectable* nearest = control;
    if (auto* s = go.GetComponent<Selectable>(); s && s->enabled()) nearest = s;
    if (const auto* r = go.GetComponent<RectTransform>()) {
      placed = PlaceIn(*r, frame);
      visit({&go,
             ToScreen(canvas, CanvasRect(placed)),
             {placed.local.width, placed.local.height},
             nearest});
    }
    Walk(canvas, *child, placed, nearest, visit);
  }
}

}  // namespace

Placement CanvasPlacement(const Canvas& canvas) {
  Vector2 s = canvas.size();
  return {{0, 0}, {1, 1}, {0, 0, s.x, s.y}};
}

// For a parent 200 wide starting at x = -100, anchors at 0.25 and 0.75 give lo = -50, hi = 50 and
// a span of 100; a pivot of 0.5 puts the reference at 0.
Vector2 AnchorReference(const RectTransform& r, const UiRect& parent, Vector2& span) {
  Vector2 lo = parent.min() + Mul(r.anchor.min, {parent.width, parent.height});
  Vector2 hi = parent.min() + Mul(r.anchor.max, {parent.width, parent.height});
  span = hi - lo;
  return lo + Mul(span, r.pivot);
}

Placement PlaceIn(const RectTransform& r, const Placement& parent) {
  Vector2 span;
  Vector2 pivotLocal = AnchorReference(r, parent.local, span) + r.offset;
  // With both anchors together the span is 0 and r.size is the whole size; with anchors apart it
  // is a difference, so -20 on a span of 100 gives 80.
  Vector2 size = span + r.size;
  Vector3 scale = r.transform().localScale();
  Placement p;
  // The pivot moves by the parent's scale alone; the element's own scale acts around the pivot and
  // on what hangs below.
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

Placement Place(const RectTransform& r, const Canvas& canvas) {
  if (&r.gameObject() == &canvas.gameObject()) return CanvasPlacement(canvas);
  return PlaceIn(r, ParentPlacement(r.transform(), canvas));
}

UiRect CanvasRect(const Placement& p) {
  Vector2 a = p.pivot + Mul(p.scale, p.local.min());
  Vector2 b = p.pivot + Mul(p.scale, p.local.max());
  // A negative scale swaps the corners, so the smaller one is taken and the sizes stay positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UiRect ToScreen(const Canvas& canvas, const UiRect& r) {
  if (canvas.renderMode == RenderMode::ScreenSpaceOverlay) {
    float s = canvas.scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
  }
  Vector2 corners[] = {r.min(), {r.x + r.width, r.y}, {r.x, r.y + r.height}, r.max()};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vector2 c : corners) {
    Vector3 s = canvas.CanvasToScreen(c);
    // A zero-sized rectangle makes the draw list leave the element out.
    if (s.z <= 0) return {};
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void WalkCanvas(const Canvas& canvas, FunctionRef<void(const PlacedElement&)> visit) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  Walk(canvas, canvas.transform(), CanvasPlacement(canvas), nullptr, visit);
}

}  // namespace sw
