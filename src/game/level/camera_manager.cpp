#include "game/level/camera_manager.h"

#include "game/level/level_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace stackway {

using sw::Transform;
using sw::Vector3;

namespace {
// How far ahead of the followed object, along its heading, the rig aims.
constexpr float kLookAhead = 4;
constexpr Vector3 kStoppedOffset{10, 5, 0};
constexpr float kLookTurnTime = 0.1f;
}  // namespace

void CameraManager::OnCreate() {
  sw::SceneService<LevelContext>().camera = this;
}

void CameraManager::FollowObject(Transform* value) {
  PlayerTransform = value;
  SetOffSet();
}

void CameraManager::SetOffSet() {
  if (!PlayerTransform) return;
  _cameraOffset = transform().position() - PlayerTransform->position();
}

void CameraManager::ChangeFollowObjectWithout(Transform& objectT) {
  PlayerTransform = &objectT;
  _cameraOffset = _cameraOffset / 2;
}

void CameraManager::Stop() {
  _cameraOffset = kStoppedOffset;
  stopped = true;
}

void CameraManager::OnPhysicsStep() {
  Transform* followed = PlayerTransform.get();
  if (!followed) return;
  // The shake rides on top of the follow: the glide goes on from where the rig would be.
  Transform& rig = transform();
  rig.position(rig.position() - shakeOffset_);
  Follow(*followed);
  shakeOffset_ = shake_.Step(sw::Time::fixedDeltaTime());
  rig.position(rig.position() + shakeOffset_);
}

void CameraManager::Follow(const Transform& followed) {
  if (!stopped) {
    GlideTowards(followed, SmoothFactor);
    return;
  }
  // The side view holds still unless the object moves on past the furthest point seen.
  float z = followed.position().z;
  if (z <= oldZ) return;
  GlideTowards(followed, 2 * sw::Time::deltaTime());
  if (sw::Camera* camera = sw::Camera::main())
    sw::Tween::LookAt(camera->transform(), followed.position(), kLookTurnTime);
  oldZ = z;
}

Vector3 CameraManager::Target(const Transform& followed) const {
  return followed.position() + _cameraOffset + followed.forward() * kLookAhead;
}

void CameraManager::GlideTowards(const Transform& followed, float factor) {
  transform().position(Vector3::Slerp(transform().position(), Target(followed), factor));
}

}  // namespace stackway
