// A car driven hard into each kind of wall of a level stays outside it and on the level: side
// walls lifted and low, the kerbs beside the bridge mouths on both platforms, a bridge's sides
// from below and from above (straight, steeply and circling), and stones. Off a bridge a car
// hardly sinks, so one driven down a bridge from the next platform floats level with that
// platform's floor; nothing may let it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/cars/base_car.h"
#include "game/cars/car.h"
#include "game/cars/enemy.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/project.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

constexpr float kFloorTop = 4;      // over a platform's origin
constexpr float kTopSpeed = 15;     // units a second: the fastest catalogue car at full throttle
constexpr float kSinking = 0.196f;  // units a second: what a free car's velocity gives to gravity
constexpr float kPushTime = 3;
constexpr float kSettleTime = 0.5f;  // after the push, as when the finger lifts
// Free driving floats: a car may come down a bridge up to 3 above a floor and sinks slowly.
constexpr float kHighestFloat = 3;
constexpr float kContactSlop = 0.1f;

// How far a ball of radius r at p reaches into a box collider (negative: clear of it).
float Depth(const sw::BoxCollider& box, sw::Vector3 p, float r) {
  const sw::Transform& t = box.transform();
  sw::Vector3 local = t.InverseTransformPoint(p) - box.center();
  sw::Vector3 h = box.size() * 0.5f;
  sw::Vector3 s = t.lossyScale();
  s = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  sw::Vector3 q{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                std::clamp(local.z, -h.z, h.z)};
  if (q.x == local.x && q.y == local.y && q.z == local.z)
    return r + std::min({(h.x - std::fabs(local.x)) * s.x, (h.y - std::fabs(local.y)) * s.y,
                         (h.z - std::fabs(local.z)) * s.z});
  sw::Vector3 d = local - q;
  return r - sw::Vector3(d.x * s.x, d.y * s.y, d.z * s.z).magnitude();
}

struct Overlap {
  std::string part;
  float depth = -1;
};

// The solid static box the car's capsule reaches deepest into.
Overlap Deepest(sw::Engine& engine, sw::GameObject& car) {
  auto* capsule = car.GetComponent<sw::CapsuleCollider>();
  sw::Transform& t = car.transform();
  sw::Vector3 centre = t.TransformPoint(capsule->center());
  float half = capsule->height() / 2 - capsule->radius();
  Overlap deepest;
  engine.ForEachObject([&](sw::GameObject& go) {
    if (!go.activeInHierarchy() || &go == &car) return;
    for (sw::BoxCollider* box : go.GetComponents<sw::BoxCollider>()) {
      if (!box->enabled() || box->isTrigger() || box->attachedBody()) continue;
      for (int i = -4; i <= 4; ++i) {
        sw::Vector3 p = centre + t.forward() * (half * static_cast<float>(i) / 4);
        float d = Depth(*box, p, capsule->radius());
        if (d > deepest.depth)
          deepest = {go.transform().parent()->gameObject().name() + "/" + go.name(), d};
      }
    }
  });
  return deepest;
}

// Where a kind of wall is met: the car starts at an offset from a part of the level.
enum class Anchor {
  LiftedWall,  // a side wall segment the level start lifted, on the first platform
  LowWall,     // one it left low
  Stone,       // the first stone of the level
  Mouth,       // each bridge entrance on the first platform's front edge, at floor height
  Arrival,     // where each of those bridges lands on the next platform, at floor height
};

struct WallKind {
  const char* kind;
  Anchor anchor;
  sw::Vector3 offset;  // for the right-hand side; the left-hand one is its mirror image
  float heading;       // degrees, 0 = +z, clockwise
  float turn = 0;      // degrees a second: a player circling
};

const WallKind kWallKinds[] = {
    {"lifted side wall", Anchor::LiftedWall, {-6, 0, 0}, 90},
    {"low side wall", Anchor::LowWall, {-6, 0, 0}, 90},
    {"stone", Anchor::Stone, {-5, 0, 0}, 90},
    {"front kerb beside a mouth", Anchor::Mouth, {4, 0, -5}, 0},
    {"front kerb end at a mouth", Anchor::Mouth, {4, 0, -4}, -35},
    {"bridge side, driven up from the platform", Anchor::Mouth, {0, 0, -3}, 25},
    {"back kerb beside an arrival", Anchor::Arrival, {4, 0, 5}, 180},
    {"back kerb end at an arrival", Anchor::Arrival, {4, 0, 4}, 145},
    {"bridge side, driven down from the next platform", Anchor::Arrival, {0, 0, 3}, 155},
    {"bridge side, driven down steeply", Anchor::Arrival, {0, 0, 3}, 130},
    {"bridge side, circling down from the next platform", Anchor::Arrival, {0, 0, 3}, 180, 40},
};

struct Push {
  std::string what;
  sw::Vector3 start;  // world, the car's origin
  float heading;
  float turn;
};

class WallsTest : public ContentTest {
 protected:
  // The level's cars, the player's first; their behaviours are switched off so that only the
  // push below drives them.
  std::vector<sw::GameObject*> Cars() {
    std::vector<sw::GameObject*> cars;
    engine().ForEachObject([&](sw::GameObject& go) {
      if (!go.GetComponent<BaseCar>()) return;
      for (BaseCar* b : go.GetComponents<BaseCar>())
        b->enabled(false);
      cars.push_back(&go);
    });
    std::stable_partition(cars.begin(), cars.end(),
                          [](sw::GameObject* c) { return !c->GetComponent<Enemy>(); });
    return cars;
  }

  // The car's starting points for an anchor on one side (+1 right, -1 left), at floor height.
  static std::vector<sw::Vector3> Anchors(Anchor a, float side) {
    auto& platforms = sw::SceneService<LevelContext>().level->platforms;
    Platform& first = *platforms[0];
    const sw::Vector3 onFloor{0, kFloorTop + 0.2f, 0};
    std::vector<sw::Vector3> at;
    if (a == Anchor::LiftedWall || a == Anchor::LowWall) {
      float floor = first.transform().position().y + kFloorTop;
      for (sw::Transform* child : first.transform().children()) {
        bool lifted = child->position().y > floor;
        if (child->gameObject().name().starts_with(side > 0 ? "WallRight" : "WallLeft") &&
            lifted == (a == Anchor::LiftedWall) && at.empty())
          at.push_back({child->position().x, first.transform().position().y, child->position().z});
      }
    } else if (a == Anchor::Stone) {
      for (const auto& platform : platforms)
        for (sw::Transform* child : platform->transform().children())
          if (child->gameObject().name().starts_with("Stone") && at.empty())
            at.push_back(
                {child->position().x, platform->transform().position().y, child->position().z});
    } else {
      for (const auto& b : first.bridges) {
        sw::Transform& t = b->transform();
        Bridge* bridge = t.GetChild(0)->GetChild(0)->gameObject().GetComponent<Bridge>();
        at.push_back(a == Anchor::Mouth ? t.position() - sw::Vector3(0, kFloorTop, 0)
                                        : bridge->finishPos->position());
      }
    }
    for (sw::Vector3& p : at)
      p = p + onFloor;
    return at;
  }

  // Every kind of wall of the level, on both sides, wherever the first platform has it.
  static std::vector<Push> Pushes() {
    std::vector<Push> pushes;
    for (const WallKind& k : kWallKinds)
      for (float side : {1.0f, -1.0f})
        for (sw::Vector3 at : Anchors(k.anchor, side))
          pushes.push_back({std::string(k.kind) + (side > 0 ? ", right" : ", left"),
                            at + sw::Vector3(k.offset.x * side, k.offset.y, k.offset.z),
                            k.heading * side, k.turn * side});
    return pushes;
  }

  // Drives the car as free driving does, at top speed and one heading, for kPushTime, then lets
  // it stand.
  void Drive(sw::GameObject& car, const Push& push) {
    auto* body = car.GetComponent<sw::PhysicsBody>();
    sw::Quaternion heading = sw::Quaternion::Euler(0, push.heading, 0);
    car.transform().position(push.start);
    car.transform().rotation(heading);
    body->position(push.start);
    body->rotation(heading);
    int frames = static_cast<int>(kPushTime * 60);
    for (int i = 0; i < frames; ++i) {
      heading = sw::Quaternion::Euler(0, push.heading + push.turn * static_cast<float>(i) / 60, 0);
      body->rotation(heading);
      body->angularVelocity({});
      body->velocity(heading * sw::Vector3::forward() * kTopSpeed + sw::Vector3(0, -kSinking, 0));
      engine().Frame();
    }
    for (int i = 0; i < static_cast<int>(kSettleTime * 60); ++i) {
      body->velocity({0, -kSinking, 0});
      engine().Frame();
    }
  }

  // Breaches of one push: the car inside a part, or off the level (no ground under it).
  void Check(sw::GameObject& car, const std::string& where, std::vector<std::string>& breaches) {
    Overlap o = Deepest(engine(), car);
    sw::Vector3 at = car.transform().position();
    std::string end = " (car at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                      std::to_string(at.z) + ")";
    if (o.depth > kContactSlop)
      breaches.push_back(where + ": ends " + std::to_string(o.depth) + " deep inside " + o.part +
                         end);
    sw::RaycastHit hit;
    std::uint32_t ground = 1u << sw::Layers::NameToLayer("Ground");
    if (!sw::Physics::Raycast(at + sw::Vector3(0, 0.6f, 0), sw::Vector3::down(), hit,
                              kHighestFloat + 1, ground))
      breaches.push_back(where + ": ends off the level, no ground under it" + end);
  }
};

TEST_F(WallsTest, CarsPushedIntoEveryKindOfWallStayOutsideItAndOnTheLevel) {
  std::vector<std::string> breaches;
  for (std::string scene : {"1", "23"}) {
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
    engine().RunFrames(2);
    std::vector<sw::GameObject*> cars = Cars();
    ASSERT_GE(cars.size(), 2u) << "scene " << scene << ": the player's car and a rival";
    for (sw::GameObject* other : cars)
      other->SetActive(false);
    for (const WallKind& k : kWallKinds)
      for (float side : {1.0f, -1.0f})
        EXPECT_FALSE(Anchors(k.anchor, side).empty()) << "scene " << scene << ": no " << k.kind;
    std::vector<Push> pushes = Pushes();
    for (sw::GameObject* car : {cars.front(), cars.back()}) {
      car->SetActive(true);
      for (const Push& p : pushes) {
        Drive(*car, p);
        Check(*car, "scene " + scene + ", " + car->name() + ", " + p.what, breaches);
      }
      car->SetActive(false);
    }
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

}  // namespace
}  // namespace stackway::test
