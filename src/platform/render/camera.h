// A perspective camera looking along its object's forward (+z) axis. The main camera is the
// first active camera tagged "MainCamera"; the renderer draws with it (or, in a scene without
// one, with the first active camera).
#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"
#include "platform/math/color.h"
#include "platform/math/ray.h"
#include "platform/render/matrix4.h"
#include "platform/render/step_pose.h"

namespace sw {

enum class CameraClearFlags { Skybox, SolidColor };

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<const char*, CameraClearFlags> values[] = {
      {"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor}};
};

class Camera final : public Component {
 public:
  static Camera* main();
  // The main camera, else the first active camera, else nullptr.
  static Camera* Drawing();

  [[nodiscard]] float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void fieldOfView(float degrees) { fieldOfView_ = degrees; }
  [[nodiscard]] float nearClipPlane() const { return near_; }
  [[nodiscard]] float farClipPlane() const { return far_; }
  [[nodiscard]] CameraClearFlags clearFlags() const { return clearFlags_; }
  [[nodiscard]] Color backgroundColor() const { return background_; }
  void backgroundColor(Color c) { background_ = c; }

  // Width over height of the screen (Screen::width() / Screen::height()).
  [[nodiscard]] float aspect() const;
  [[nodiscard]] Matrix4 worldToCameraMatrix() const;
  [[nodiscard]] Matrix4 projectionMatrix() const;

  // Screen pixels from the lower-left corner; z is the distance in front of the camera
  // (negative behind it).
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  // The ray from the camera through a screen pixel.
  [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;

  // Where the drawing puts this camera between physics steps (render_system.h).
  [[nodiscard]] StepPose& stepPose() { return stepPose_; }
  [[nodiscard]] const StepPose& stepPose() const { return stepPose_; }

  void OnEnabled() override;
  void OnDisabled() override;
  ~Camera() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("fieldOfView", &Camera::fieldOfView_);
    t.Field("nearClipPlane", &Camera::near_);
    t.Field("farClipPlane", &Camera::far_);
    t.Field("clearFlags", &Camera::clearFlags_);
    t.Field("backgroundColor", &Camera::background_);
  }

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f, far_ = 1000;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.55f, 0.75f, 0.95f, 1};
  StepPose stepPose_;
};

}  // namespace sw
