/*
 * Keeps the enabled canvases in drawing order and turns points of a canvas rectangle into screen
 * pixels. OnEnabled and OnDisabled maintain a shared list, which All sorts again when it finds it
 * out of order. Overlay points are multiplied by scaleFactor; world-space points pass through the
 * object's Transform and then a camera.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace sw {
namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

uint64_t& Enablings() {
  static uint64_t count = 0;
  return count;
}

}  // namespace

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // The smaller ratio wins: 1080 x 1920 on a 1920 x 1080 screen gives min(1.78, 0.5625) = 0.5625,
  // and size() is then about 3413 x 1920.
  return std::min(static_cast<float>(Screen::width()) / referenceResolution.x,
                  static_cast<float>(Screen::height()) / referenceResolution.y);
}

Vector2 Canvas::size() const {
  if (renderMode == RenderMode::WorldSpace) {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->size : referenceResolution;
  }
  float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector3 Canvas::CanvasToScreen(Vector2 point) const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) {
    float s = scaleFactor();
    return {point.x * s, point.y * s, 1};
  }
  const auto* rect = GetComponent<RectTransform>();
  Vector2 pivot = rect ? rect->pivot : Vector2(0.5f, 0.5f);
  Vector2 extent = size();
  // The Transform's origin is the pivot, not the corner: with a 200 x 100 rectangle and a centred
  // pivot, (0, 0) becomes (-100, -50).
  Vector3 local(point.x - pivot.x * extent.x, point.y - pivot.y * extent.y, 0);
  Camera* camera = eventCamera();
  if (!camera) return {0, 0, -1};
  return camera->WorldToScreenPoint(transform().TransformPoint(local));
}

Camera* Canvas::eventCamera() const {
  if (Camera* c = worldCamera.get()) return c;
  return Camera::main();
}

const std::vector<Canvas*>& Canvas::All() {
  auto drawsFirst = [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enabledAt_ < b->enabledAt_;
  };
  // Usually in order already: then asking only checks it.
  auto& canvases = Enabled();
  if (!std::is_sorted(canvases.begin(), canvases.end(), drawsFirst))
    std::sort(canvases.begin(), canvases.end(), drawsFirst);
  return canvases;
}

void Canvas::OnEnabled() {
  if (std::find(Enabled().begin(), Enabled().end(), this) != Enabled().end()) return;
  // Numbers are never reused, so equal sortingOrder values still sort one way.
  enabledAt_ = ++Enablings();
  Enabled().push_back(this);
}

void Canvas::OnDisabled() {
  std::erase(Enabled(), this);
}

Canvas::~Canvas() {
  std::erase(Enabled(), this);
}

}  // namespace sw
