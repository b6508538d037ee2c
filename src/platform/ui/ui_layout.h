// Laying interface elements out: each element's frame follows from its parent's, so a walk from
// the canvas down places every element once. A single element's rectangle (RectTransform) is
// found the same way, walking up to its canvas.
#pragma once

#include "platform/engine/function_ref.h"
#include "platform/ui/rect_transform.h"

namespace sw {

class Canvas;
class GameObject;
class Selectable;
class Transform;

// An element's frame on its canvas: canvas point = pivot + scale * local point, and its
// rectangle in local units around the pivot.
struct Placement {
  Vector2 pivot;
  Vector2 scale{1, 1};
  UiRect local;
};

// The canvas's own frame: its whole rectangle, lower-left corner at the origin.
Placement CanvasPlacement(const Canvas& canvas);
// The frame of `r` hung in its parent's frame.
Placement PlaceIn(const RectTransform& r, const Placement& parent);
// The frame an element hangs in: the nearest RectTransform above it, or the canvas.
Placement ParentPlacement(const Transform& t, const Canvas& canvas);
// The frame of `r`, found from its canvas down.
Placement Place(const RectTransform& r, const Canvas& canvas);
// The pivot's reference point in the parent's rectangle, and the anchors' span.
Vector2 AnchorReference(const RectTransform& r, const UiRect& parent, Vector2& span);
// The frame's rectangle in canvas units.
UiRect CanvasRect(const Placement& p);
// The screen rectangle covering a canvas rectangle; empty when any corner is behind the camera.
UiRect ToScreen(const Canvas& canvas, const UiRect& r);

// One element met by a layout walk.
struct PlacedElement {
  GameObject* object;
  UiRect screen;        // pixels
  Vector2 size;         // its own size in canvas units, before any scale
  Selectable* control;  // the nearest enabled control at or above it, below the canvas
};

// Visits the active elements (objects with a RectTransform) under `canvas` in drawing order,
// laying the tree out once from the top. A nested canvas is left to its own walk.
void WalkCanvas(const Canvas& canvas, FunctionRef<void(const PlacedElement&)> visit);

}  // namespace sw
