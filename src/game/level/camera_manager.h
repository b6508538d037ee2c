// The level camera rig: glides after the followed object (normally the player's car) every
// physics step, and during the finish run switches to a side view that only moves while the
// object advances along +z.
#pragma once

#include "game/level/camera_shake.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"

namespace stackway {

class CameraManager final : public sw::Behaviour {
 public:
  sw::Ref<sw::Transform> PlayerTransform;
  float cameraRotAngle = 10;
  float cameraTurnTime = 1;
  float cameraAngleX = 45;

  sw::Transform* FollowObject() const { return PlayerTransform.get(); }
  void FollowObject(sw::Transform* value);
  // Keeps the rig where it stands relative to the followed object from now on.
  void SetOffSet();
  // Hands the camera to another car (a rival that won) at half the current offset.
  void ChangeFollowObjectWithout(sw::Transform& objectT);
  // Side view for the finish run; never undone during the level.
  void Stop();
  // Shakes the camera for a moment (a bump), `strength` world units at first, on top of
  // wherever it follows to.
  void Shake(float strength) { shake_.Kick(strength); }

  // Becomes the level's camera rig (LevelContext).
  void OnCreate() override;
  void OnPhysicsStep() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("PlayerTransform", &CameraManager::PlayerTransform);
    t.Field("cameraRotAngle", &CameraManager::cameraRotAngle);
    t.Field("comeraRotTime", &CameraManager::cameraTurnTime);
    t.Field("cameraAngleX", &CameraManager::cameraAngleX);
  }

 private:
  // Where the rig heads: the offset from the object plus a look-ahead along its heading.
  sw::Vector3 Target(const sw::Transform& followed) const;
  void GlideTowards(const sw::Transform& followed, float factor);
  void Follow(const sw::Transform& followed);

  sw::Vector3 _cameraOffset;
  float SmoothFactor = 0.05f;
  float oldZ = 0;
  bool stopped = false;
  CameraShake shake_;
  sw::Vector3 shakeOffset_;  // in the rig's position now, taken out before it follows on
};

}  // namespace stackway
