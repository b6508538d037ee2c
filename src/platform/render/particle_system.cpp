/*
 * Emits, moves and retires particles, and turns them into billboards for drawing. Enabled systems
 * sit in one shared list, which SimulateAll steps through. Simulate first emits what has fallen
 * due, then moves and ages the particles and removes the expired ones. Stopping ends only the
 * emission: playing_ stays true until the last particle is gone. Positions and velocities are kept
 * in world or local space depending on space_, and AppendBillboards converts local ones to world
 * space.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/active_list.h"

namespace sw {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // keeps a zero duration from spinning forever
// An object that moves further than this in one frame was put somewhere, not driven there: its
// trail does not draw a line across the level.
constexpr float kTrailJump = 10;

// Created on first use, which the constructor triggers, so the list exists before any system is
// finished and outlives systems with static lifetime.
ActiveList<ParticleSystem>& Systems() {
  static ActiveList<ParticleSystem> list;
  return list;
}

Color Times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Mixing in the instance id gives systems with different ids different random sequences.
ParticleSystem::ParticleSystem() : random_(0x9e3779b97f4a7c15ull ^ instanceId()) {
  Systems().Join();
}
ParticleSystem::~ParticleSystem() {
  Systems().Quit(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::Active() {
  return Systems().items();
}

void ParticleSystem::SimulateAll(float dt) {
  Systems().ForEach([dt](ParticleSystem& p) { p.Simulate(dt); });
}

void ParticleSystem::OnEnabled() {
  Systems().Add(this);
  particles_.reserve(StoreCapacity());
  // Children are left out here, so their own playOnAwake_ decides for them.
  if (playOnAwake_) Play(false);
}

// An effect cloned in play (an aura, confetti) sizes its store as it is enabled: the room waits.
void ParticleSystem::OnTemplateLoaded() {
  recycled::SetAside(StoreCapacity() * sizeof(Particle));
}

void ParticleSystem::OnDisabled() {
  Systems().Remove(this);
}

void ParticleSystem::Play() {
  Play(true);
}
void ParticleSystem::Stop() {
  Stop(true);
}

void ParticleSystem::Play(bool withChildren) {
  // Playing a system that is already emitting does not restart its cycle, though the call still
  // reaches the children.
  if (!emitting_) {
    emitting_ = true;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    distanceDebt_ = 0;
    // Without this, the distance moved while stopped would be paid out as a trail on the first
    // step.
    lastPosition_ = transform().position();
  }
  if (!withChildren) return;
  // The search covers the whole subtree, so children are called with false to keep them from
  // searching again.
  for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (child != this) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
  emitting_ = false;
  playing_ = !particles_.empty();
  if (!withChildren) return;
  for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>())
    if (child != this) child->Stop(false);
}

void ParticleSystem::Clear() {
  particles_.clear();
  playing_ = emitting_;
}

void ParticleSystem::EmitAt(Vector3 position, int count) {
  // Emit takes an offset from the object, so the target is converted to one. This works while the
  // system is stopped too.
  Emit(count, position - transform().position());
  playing_ = emitting_ || !particles_.empty();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Runs before the loop, which may end emission for a system that does not loop.
  if (emitting_ && rateOverDistance_ > 0) EmitAlongPath();
  float cycle = std::max(duration_, kShortestCycle);
  float remaining = dt;
  // Splits the step at the cycle's end, so bursts of both cycles fire. With a cycle of 1, time 0.9
  // and dt 0.3, the slices are 0.1 and 0.2; without looping, emission ends after the first.
  while (emitting_ && remaining > 0) {
    float step = std::min(remaining, cycle - time_);
    EmitDue(time_, time_ + step);
    time_ += step;
    remaining -= step;
    if (time_ >= cycle) {
      if (looping_) {
        time_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
  // The floor at zero makes strong drag stop a particle, not reverse it: drag 5 with dt 0.3 would
  // otherwise give -0.5.
  float damping = std::max(0.0f, 1 - drag_ * dt);
  Vector3 fall{0, -kGravity * gravityModifier_ * dt, 0};
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + fall) * damping;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  playing_ = emitting_ || !particles_.empty();
}

void ParticleSystem::EmitDue(float from, float to) {
  int count = 0;
  // The range includes its start but not its end, so a burst on the border of two slices fires
  // once, and one set at or after the cycle's end does not fire.
  for (const ParticleBurst& b : bursts_)
    if (b.time >= from && b.time < to) count += b.count;
  // Fractions carry over between steps: at 20 per second and 0.016 s a step owes 0.32, so the
  // fourth step reaches 1.28, emits one and keeps 0.28.
  emitDebt_ += rateOverTime_ * (to - from);
  int owed = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(owed);
  Emit(count + owed);
}

void ParticleSystem::EmitAlongPath() {
  Vector3 now = transform().position();
  Vector3 moved = now - lastPosition_;
  // Updated before the jump test, so a jump is skipped once and the trail resumes from the new
  // place.
  lastPosition_ = now;
  float distance = moved.magnitude();
  if (distance > kTrailJump) return;
  distanceDebt_ += rateOverDistance_ * distance;
  // Four particles owed are placed 0.75, 0.5, 0.25 and 0 of the way back towards the previous
  // position.
  int owed = static_cast<int>(distanceDebt_);
  distanceDebt_ -= static_cast<float>(owed);
  // Spread over the way travelled, so a fast object leaves an even trail, not clumps per frame.
  for (int i = 0; i < owed; ++i)
    Emit(1, moved * (static_cast<float>(i + 1) / static_cast<float>(owed) - 1));
}

void ParticleSystem::Emit(int count, Vector3 offset) {
  // When the store is full the count drops to zero or below and the loop does not run.
  count = std::min(count, maxParticles_ - static_cast<int>(particles_.size()));
  bool moved = offset != Vector3::zero();
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vector3 direction;
    Spawn(p.position, direction);
    p.velocity = direction * Between(startSpeed_);
    if (space_ == ParticleSpace::World) {
      p.position = transform().TransformPoint(p.position) + offset;
      p.velocity = transform().TransformDirection(p.velocity);
    } else if (moved) {
      // The offset is in world units, so a local position goes out to world space, is shifted and
      // comes back.
      p.position =
          transform().InverseTransformPoint(transform().TransformPoint(p.position) + offset);
    }
    // AppendBillboards divides by the lifetime, so it must not be zero.
    p.lifetime = std::max(Between(startLifetime_), 0.001f);
    p.size = Between(startSize_);
    p.rotation = Between(startRotation_);
    p.spin = Between(angularVelocity_);
    // Uniform can return exactly 1, which would index one past the end, hence the cap at the last
    // colour.
    Color base = palette_.empty()
                     ? Color::white()
                     : palette_[std::min(palette_.size() - 1,
                                         static_cast<size_t>(Uniform() * palette_.size()))];
    p.color = Times(base, startColor_);
    particles_.push_back(p);
  }
}

// Gives a start point and a unit direction in the object's own space; Emit applies speed and
// transform.
void ParticleSystem::Spawn(Vector3& position, Vector3& direction) {
  auto onSphere = [this] {
    // An even height and an even angle spread directions evenly over the sphere, without crowding
    // at the poles.
    float z = Uniform() * 2 - 1, a = Uniform() * 2 * kPi, r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vector3{r * std::cos(a), z, r * std::sin(a)};
  };
  switch (shape_) {
    case ParticleShape::Point:
      position = Vector3::zero();
      direction = onSphere();
      break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      direction = onSphere();
      if (shape_ == ParticleShape::Hemisphere) direction.y = std::fabs(direction.y);
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, which
      // encloses an eighth of the volume.
      position = direction * (radius_ * std::cbrt(Uniform()));
      break;
    }
    case ParticleShape::Cone: {
      // The square root does the same for a disc, where a draw of 0.25 lands at half the radius.
      float a = Uniform() * 2 * kPi, r = std::sqrt(Uniform());
      Vector3 rim{std::cos(a) * r, 0, std::sin(a) * r};
      position = rim * radius_;
      // The centre goes straight up and the rim leans by the full angle. The clamp stays short of
      // 90 degrees, where the tangent grows without bound.
      float spread = std::tan(std::clamp(angle_, 0.0f, 89.0f) * kDegToRad);
      direction = (Vector3::up() + rim * spread).normalized();
      break;
    }
    case ParticleShape::Box:
      position = {(Uniform() - 0.5f) * boxSize_.x, (Uniform() - 0.5f) * boxSize_.y,
                  (Uniform() - 0.5f) * boxSize_.z};
      direction = Vector3::up();
      break;
  }
}

void ParticleSystem::AppendBillboards(std::vector<Billboard>& out) const {
  Color tint = material_ ? material_->color() : Color::white();
  for (const Particle& p : particles_) {
    // Below 1 after a Simulate step, which removes particles that have reached their lifetime.
    float t = p.age / p.lifetime;
    Billboard b;
    b.position =
        space_ == ParticleSpace::Local ? transform().TransformPoint(p.position) : p.position;
    // Size moves linearly towards endSizeScale_: a scale of 3 gives twice the size at half life.
    b.size = p.size * (1 + (endSizeScale_ - 1) * t);
    b.rotation = p.rotation;
    b.color = Times(p.color, tint);
    if (fadeOut_) b.color.a *= std::clamp((1 - t) / 0.3f, 0.0f, 1.0f);  // fades in its last 30%
    out.push_back(b);
  }
}

float ParticleSystem::Uniform() {
  // xorshift64*: tiny, and independent of the game's random source.
  random_ ^= random_ >> 12;
  // The state must not be zero, since shifts and xors would keep it there.
  random_ ^= random_ << 25;
  random_ ^= random_ >> 27;
  // Keeps the top 24 bits, which a float holds exactly, and divides by their largest value, so
  // both 0 and 1 can occur.
  return static_cast<float>((random_ * 0x2545f4914f6cdd1dull) >> 40) / 16777215.0f;
}

float ParticleSystem::Between(Vector2 range) {
  return range.x + (range.y - range.x) * Uniform();
}

}  // namespace sw
