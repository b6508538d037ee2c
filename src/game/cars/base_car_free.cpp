// Free driving on a platform. The car's velocity is set every step from its heading and speed,
// so the contact solver alone would let a wall eat the speed: the part into a wall it touches is
// taken off (the car slides on, keeping its speed along the wall), and a player steered at a
// bridge mouth but a little beside it is drawn across into it instead of meeting the kerb.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "game/cars/base_car.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "platform/engine/time.h"
#include "platform/physics/physics_body.h"

namespace stackway {

namespace {
// The physics world's gravity; free driving adds it by hand, since it rewrites the velocity.
constexpr sw::Vector3 kGravity{0, -9.81f, 0};
// A contact normal with at most this much height is a wall's; steeper ones are floors and decks.
constexpr float kWallNormalMaxY = 0.7f;
constexpr std::size_t kMostWallContacts = 16;
// The mouth guide's reach: where the car's way meets the mouth's line, the kerb opening's half
// (2.5) and about a car width and a half more; where the car is, a little more again; ahead of
// the mouth on the platform, twice a car length.
constexpr float kGuideMissReach = 5;
constexpr float kGuideSideReach = 7;
constexpr float kGuideAhead = 7;
constexpr float kGuideBehind = 1;  // a car already in the mouth is still guided
// How far before the mouth the car should be on the centre line: its nose then meets the
// bridge's trigger (which starts 2 before the mouth) between the kerbs.
constexpr float kGuideGate = 3;
// The quickest the guide makes the car cross, in seconds to the gate.
constexpr float kGuideMinTime = 0.25f;
// Steered at the mouth: heading within this angle's cosine (50 degrees) of the bridge's way.
constexpr float kGuideMinFacing = 0.64f;

sw::Vector3 Flat(sw::Vector3 v) {
  return {v.x, 0, v.z};
}
}  // namespace

void BaseCar::MoveInFree() {
  float dt = sw::Time::fixedDeltaTime();
  float v = speed_.Step(dt, GetBricksCount());
  velocity = transform().forward() * dt * v;
  if (IsPlayerCar()) velocity = GuidedIntoMouth(velocity);
  velocity = SlidAlongWalls(velocity);
  // Replaced every step, so the fall never builds up: a car off the edge sinks at gravity * dt.
  if (rigidbody) rigidbody->velocity(velocity + kGravity * dt);
}

sw::Vector3 BaseCar::SlidAlongWalls(sw::Vector3 drive) const {
  if (!rigidbody) return drive;
  std::array<sw::Vector3, kMostWallContacts> normals;
  std::size_t count = rigidbody->StaticContactNormals(normals);
  for (const sw::Vector3& n : std::span(normals).first(count)) {
    if (std::fabs(n.y) > kWallNormalMaxY) continue;
    sw::Vector3 out = Flat(n).normalized();
    float into = sw::Vector3::Dot(drive, out);
    if (into < 0) drive = drive - out * into;
  }
  return drive;
}

sw::Vector3 BaseCar::GuidedIntoMouth(sw::Vector3 drive) const {
  const Platform* platform = level_->PlatformAt(onPlatformIndex);
  if (!platform) return drive;
  sw::Vector3 position = transform().position();
  sw::Vector3 facing = Flat(transform().forward()).normalized();
  for (const auto& bridge : platform->bridges) {
    if (!bridge) continue;
    const sw::Transform& mouth = bridge->transform();
    sw::Vector3 way = Flat(mouth.forward()).normalized();
    sw::Vector3 side = sw::Vector3::Cross(sw::Vector3::up(), way);
    sw::Vector3 from = Flat(mouth.position() - position);
    float ahead = sw::Vector3::Dot(from, way);
    float off = -sw::Vector3::Dot(from, side);  // the car's offset from the centre line
    if (ahead < -kGuideBehind || ahead > kGuideAhead || std::fabs(off) > kGuideSideReach ||
        sw::Vector3::Dot(facing, way) < kGuideMinFacing)
      continue;
    float along = sw::Vector3::Dot(drive, way);
    if (along <= 0) continue;
    // Where the car would cross the mouth's line as it drives: steered at the mouth or not.
    float offAtMouth = off + sw::Vector3::Dot(drive, side) / along * std::max(ahead, 0.0f);
    if (std::fabs(offAtMouth) > kGuideMissReach) continue;
    float speed = Flat(drive).magnitude();
    float timeToGate = std::max((ahead - kGuideGate) / along, kGuideMinTime);
    float across = std::clamp(-off / timeToGate, -speed, speed);
    return way * along + side * across + sw::Vector3(0, drive.y, 0);
  }
  return drive;
}

}  // namespace stackway
