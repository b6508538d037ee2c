// A rigid body on a scene object: the physics world moves the object, and colliders on it or on
// its children make its shape. Velocity, gravity, frozen rotation axes, centre of mass and
// torque can be read and set at any time, also before the body has entered the world.
#pragma once

#include <cstddef>
#include <span>

#include "platform/engine/component.h"
#include "platform/math/quaternion.h"
#include "platform/physics/shape.h"
#include "platform/physics/simulation.h"

namespace sw {

class PhysicsWorld;

// Rotation axes a body may not turn about (world axes), combinable with |.
enum class Freeze : int { None = 0, RotationX = 1, RotationY = 2, RotationZ = 4, Rotation = 7 };
[[nodiscard]] constexpr Freeze operator|(Freeze a, Freeze b) {
  return Freeze(int(a) | int(b));
}
[[nodiscard]] constexpr bool Has(Freeze set, Freeze axis) {
  return (int(set) & int(axis)) == int(axis);
}

class PhysicsBody final : public Component {
 public:
  [[nodiscard]] Vector3 velocity() const;
  void velocity(Vector3 value);
  [[nodiscard]] Vector3 angularVelocity() const;  // radians per second
  void angularVelocity(Vector3 value);
  [[nodiscard]] bool useGravity() const { return useGravity_; }
  void useGravity(bool value);
  [[nodiscard]] Freeze constraints() const;
  void constraints(Freeze value);
  [[nodiscard]] float mass() const { return mass_; }
  void mass(float value);
  // In the object's frame; follows the colliders until set.
  [[nodiscard]] Vector3 centerOfMass() const;
  void centerOfMass(Vector3 local);
  // Turns the body during the next physics step.
  void AddTorque(Vector3 torque);
  // The normals where the body touched static colliders in the last physics step, pointing
  // towards the body; at most out.size() of them, none out of the world. Returns the count.
  std::size_t StaticContactNormals(std::span<Vector3> out) const;

  // The pose of the object; setting moves it (the world takes it up before the next step).
  [[nodiscard]] Vector3 position() const;
  void position(Vector3 value);
  [[nodiscard]] Quaternion rotation() const;
  void rotation(Quaternion value);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("mass", &PhysicsBody::mass_);
    t.Field("useGravity", &PhysicsBody::useGravity_);
    t.Field("freezeRotationX", &PhysicsBody::freezeX_);
    t.Field("freezeRotationY", &PhysicsBody::freezeY_);
    t.Field("freezeRotationZ", &PhysicsBody::freezeZ_);
  }

  void OnEnabled() override;
  void OnDisabled() override;

  [[nodiscard]] bool inWorld() const { return synced_.id != kNoBody; }

 private:
  friend class PhysicsWorld;
  // Puts every setting into the simulation once the body has entered it.
  void ApplySettings();

  float mass_ = 1;
  bool useGravity_ = true;
  bool freezeX_ = false, freezeY_ = false, freezeZ_ = false;
  // Kept while the body is out of the world, handed over when it enters.
  Vector3 velocity_, angularVelocity_, torque_, centerOfMass_;
  bool centerOfMassSet_ = false;

  struct Synced {
    BodyId id = kNoBody;
    std::size_t slot = 0;
    Pose pose;                      // the object's world pose as last pushed or read back
    PhysicsWorld* world = nullptr;  // the one it is in: velocities are set every step
  };
  Synced synced_;
};

}  // namespace sw
