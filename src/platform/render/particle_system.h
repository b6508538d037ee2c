// A simple particle effect: confetti bursts, power auras, trails and puffs. Particles are
// camera-facing quads with a colour, size and spin, emitted over time, over the distance the
// object travels (a trail) and in bursts from a point, sphere, hemisphere, cone (around the
// object's up axis) or box, pulled by gravity and slowed by drag. A started effect runs for
// `duration` (again and again when looping); Stop ends emission and lets the live particles
// finish; EmitAt throws a few at a point whether the effect plays or not. Effects draw from their
// own seeded random stream, so they never change the game's random draws. The particle store is
// sized once, for `maxParticles`, so a running effect does not allocate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/recycled_memory.h"
#include "platform/engine/reflection.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace sw {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };

template <>
struct EnumNames<ParticleShape> {
  static constexpr std::pair<const char*, ParticleShape> values[] = {
      {"Point", ParticleShape::Point},
      {"Sphere", ParticleShape::Sphere},
      {"Hemisphere", ParticleShape::Hemisphere},
      {"Cone", ParticleShape::Cone},
      {"Box", ParticleShape::Box}};
};
template <>
struct EnumNames<ParticleSpace> {
  static constexpr std::pair<const char*, ParticleSpace> values[] = {
      {"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}};
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count, {0, 10000});
  }
};

class ParticleSystem final : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Starts (or restarts after Stop) this effect and, by default, the ones on its children.
  void Play();
  void Play(bool withChildren);
  // Ends emission; live particles play out.
  void Stop();
  void Stop(bool withChildren);
  // Removes every live particle at once.
  void Clear();
  // Emits `count` particles now from the effect's shape placed at `position` (world space),
  // coloured by the current start colour: a puff where something happened.
  void EmitAt(Vector3 position, int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle

  // The colour new particles start with (multiplied into the palette colour, if any).
  Color startColor() const { return startColor_; }
  void startColor(Color c) { startColor_ = c; }
  Material* material() const { return material_.get(); }
  void material(Material* m) { material_ = m; }

  // Advances by `dt` seconds of game time (the render system calls it every frame).
  void Simulate(float dt);
  // Appends the live particles as world-space billboards.
  void AppendBillboards(std::vector<Billboard>& out) const;

  void OnEnabled() override;
  void OnTemplateLoaded() override;
  void OnDisabled() override;
  static const std::vector<ParticleSystem*>& Active();
  // Simulates every active one by `dt` (the render system's frame).
  static void SimulateAll(float dt);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("duration", &ParticleSystem::duration_);
    t.Field("looping", &ParticleSystem::looping_);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake_);
    t.Field("maxParticles", &ParticleSystem::maxParticles_, {0, 10000});
    t.Field("startLifetime", &ParticleSystem::startLifetime_);
    t.Field("startSpeed", &ParticleSystem::startSpeed_);
    t.Field("startSize", &ParticleSystem::startSize_);
    t.Field("startRotation", &ParticleSystem::startRotation_);
    t.Field("angularVelocity", &ParticleSystem::angularVelocity_);
    t.Field("startColor", &ParticleSystem::startColor_);
    t.Field("palette", &ParticleSystem::palette_);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier_);
    t.Field("drag", &ParticleSystem::drag_);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime_);
    t.Field("rateOverDistance", &ParticleSystem::rateOverDistance_);
    t.Field("bursts", &ParticleSystem::bursts_);
    t.Field("shape", &ParticleSystem::shape_);
    t.Field("radius", &ParticleSystem::radius_);
    t.Field("angle", &ParticleSystem::angle_);
    t.Field("boxSize", &ParticleSystem::boxSize_);
    t.Field("simulationSpace", &ParticleSystem::space_);
    t.Field("endSizeScale", &ParticleSystem::endSizeScale_);
    t.Field("fadeOut", &ParticleSystem::fadeOut_);
    t.Field("material", &ParticleSystem::material_);
    t.Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
    t.Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
    t.Method("Clear", &ParticleSystem::Clear);
  }

 private:
  struct Particle {
    Vector3 position, velocity;  // in the simulation space
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color color;
  };

  // How many particles the store holds room for; what a template sets aside is this much.
  [[nodiscard]] size_t StoreCapacity() const {
    return static_cast<size_t>(std::max(maxParticles_, 0));
  }
  // `count` particles from the shape, moved by `offset` in world space.
  void Emit(int count, Vector3 offset = Vector3::zero());
  void EmitDue(float from, float to);
  // The trail: particles spread along the way the object went since the last frame.
  void EmitAlongPath();
  float Uniform();               // [0, 1]
  float Between(Vector2 range);  // uniform in [range.x, range.y]
  void Spawn(Vector3& position, Vector3& direction);

  // Editor-set.
  float duration_ = 1;
  bool looping_ = false;
  bool playOnAwake_ = true;
  int maxParticles_ = 500;
  Vector2 startLifetime_{1, 1};
  Vector2 startSpeed_{5, 5};
  Vector2 startSize_{0.3f, 0.3f};
  Vector2 startRotation_{0, 0};    // degrees
  Vector2 angularVelocity_{0, 0};  // degrees per second
  Color startColor_ = Color::white();
  recycled::Vector<Color> palette_;  // each particle picks one; empty: white
  float gravityModifier_ = 0;
  float drag_ = 0;
  float rateOverTime_ = 10;
  float rateOverDistance_ = 0;  // per world unit the object moves while emitting
  recycled::Vector<ParticleBurst> bursts_;
  ParticleShape shape_ = ParticleShape::Cone;
  float radius_ = 0.5f;
  float angle_ = 25;  // cone half-angle, degrees
  Vector3 boxSize_{1, 1, 1};
  ParticleSpace space_ = ParticleSpace::Local;
  float endSizeScale_ = 1;
  bool fadeOut_ = true;
  Ref<Material> material_;

  // Run state.
  // Recycled like the fields above, so an effect cloned in play makes no heap calls.
  recycled::Vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;      // fractional particles owed by rateOverTime
  float distanceDebt_ = 0;  // and by rateOverDistance
  Vector3 lastPosition_;    // where the object stood when the trail last emitted
  uint64_t random_;
};

}  // namespace sw
