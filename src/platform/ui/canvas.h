// A canvas is the root of a tree of interface elements. A screen-space canvas covers the screen
// and is laid out in reference pixels: the reference resolution (portrait 1080 x 1920) is scaled
// to fit inside the screen, so everything designed inside it shows whatever the window's shape.
// A world-space canvas hangs in the scene on its object's Transform (one canvas unit is one
// local unit of that object, so a scale of 0.01 makes 100 units a metre) and is seen through its
// camera; the car name labels use one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"

namespace sw {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

template <>
struct EnumNames<RenderMode> {
  static constexpr std::pair<const char*, RenderMode> values[] = {
      {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
      {"WorldSpace", RenderMode::WorldSpace}};
};

class Canvas final : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Vector2 referenceResolution{1080, 1920};
  int sortingOrder = 0;  // higher draws later, on top
  // The camera a world-space canvas is seen and pressed through; the main camera when empty.
  Ref<Camera> worldCamera;

  // Screen pixels per canvas unit of a screen-space canvas.
  [[nodiscard]] float scaleFactor() const;
  // The canvas rectangle in canvas units: the whole screen for screen space; for world space the
  // size of its RectTransform (the reference resolution without one), centred on its pivot.
  [[nodiscard]] Vector2 size() const;
  // A point of the canvas rectangle (canvas units from its lower-left corner) on the screen, in
  // pixels; z is the distance in front of the camera for world space (negative: behind), 1 for
  // screen space.
  [[nodiscard]] Vector3 CanvasToScreen(Vector2 point) const;
  // The camera a world-space canvas is seen through, or nullptr.
  [[nodiscard]] Camera* eventCamera() const;

  // Enabled canvases in drawing order: by sortingOrder, then in the order they were enabled.
  // The canvases' own list, put in order when asked (a sortingOrder may have changed), so asking
  // copies nothing; it changes when a canvas is enabled or disabled.
  static const std::vector<Canvas*>& All();

  void OnEnabled() override;
  void OnDisabled() override;
  ~Canvas() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("worldCamera", &Canvas::worldCamera);
  }

 private:
  uint64_t enabledAt_ = 0;  // when it was last enabled: the order among equal sortingOrder
};

}  // namespace sw
