// A car driven into a wall or kerb slides along it, keeping the part of its speed along the
// wall, at every approach angle and against every kind the levels have; a player steered at a
// bridge mouth but beside it by up to a car width is guided in and taken onto the bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/cars/car.h"
#include "game/cars/enemy.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics_body.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

using sw::Vector3;

constexpr float kFloorTop = 4;       // over a platform's origin
constexpr float kCarRadius = 0.8f;   // the car capsule's: a car is 1.6 wide
constexpr float kMouthHalf = 2.5f;   // half the opening a bridge leaves in the front kerb
constexpr int kStepsAlong = 10;      // physics steps of sliding before the speed is read
constexpr float kKeptAlong = 0.85f;  // at least this share of the speed along the wall stays

// A wall face of the first platform: where the car meets it and which way it runs.
struct Face {
  const char* kind;
  Vector3 at;       // a point of the face, at the car's height, relative to the platform
  Vector3 inward;   // the face's normal into the wall
  Vector3 tangent;  // the way the car slides
};

// The first platform's walls; level 1 has one bridge, in the middle of the front edge. The side
// wall segments alternate lifted and low from the back: 8 units apart in z.
const Face kFaces[] = {
    {"right side wall, low", {21.5f, 0, -14}, {1, 0, 0}, {0, 0, 1}},
    {"right side wall, lifted", {21.5f, 0, -6}, {1, 0, 0}, {0, 0, 1}},
    {"left side wall, low", {-21.5f, 0, -14}, {-1, 0, 0}, {0, 0, 1}},
    {"front kerb beside the mouth", {11, 0, 19}, {0, 0, 1}, {1, 0, 0}},
    {"back kerb", {-10, 0, -19}, {0, 0, -1}, {1, 0, 0}},
};

constexpr float kAngles[] = {5, 18, 45, 70, 90};

Vector3 Flat(Vector3 v) {
  return {v.x, 0, v.z};
}

float YawOf(Vector3 heading) {
  return std::atan2(heading.x, heading.z) * 180 / std::numbers::pi_v<float>;
}

class WallSlideTest : public ContentTest {
 protected:
  // Level 1 with only the player's car, no rivals and no bricks to slow it; the car accelerates
  // as under a finger.
  Car* OnlyThePlayer(const std::string& scene) {
    EXPECT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
    engine().RunFrames(2);
    Car* player = nullptr;
    engine().ForEachObject([&](sw::GameObject& go) {
      if (go.GetComponent<Enemy>()) go.SetActive(false);
      if (auto* car = go.GetComponent<Car>(); car && !go.GetComponent<Enemy>()) player = car;
    });
    for (const auto& platform : sw::SceneService<LevelContext>().level->platforms)
      for (const auto& cell : platform->cells())
        cell->gameObject().SetActive(false);
    if (player) player->OnTouchDown();
    return player;
  }
  Platform& First() { return *sw::SceneService<LevelContext>().level->platforms[0]; }

  // Puts the car at `at` (a world point at floor height) facing `heading`.
  static void Place(Car& car, Vector3 at, float yaw) {
    sw::Quaternion q = sw::Quaternion::Euler(0, yaw, 0);
    car.transform().position(at);
    car.transform().rotation(q);
    car.rigidbody->position(at);
    car.rigidbody->rotation(q);
    car.rigidbody->velocity({});
  }
  // One physics step; the heading is held as a finger on the stick holds it.
  void Step(Car& car, float yaw) {
    car.rigidbody->rotation(sw::Quaternion::Euler(0, yaw, 0));
    engine().Frame();
  }
  static bool TouchesAWall(const Car& car) {
    std::array<Vector3, 8> normals;
    std::size_t n = car.rigidbody->StaticContactNormals(normals);
    for (std::size_t i = 0; i < n; ++i)
      if (std::fabs(normals[i].y) < 0.7f) return true;
    return false;
  }
};

TEST_F(WallSlideTest, ACarDrivenIntoAWallSlidesAlongItKeepingItsSpeedAlongTheWall) {
  Car* car = OnlyThePlayer("0");
  ASSERT_NE(car, nullptr);
  Vector3 origin = First().transform().position() + Vector3(0, kFloorTop + 0.2f, 0);
  std::vector<std::string> breaches;
  for (const Face& face : kFaces)
    for (float angle : kAngles) {
      std::string what = std::string(face.kind) + " at " + std::to_string(int(angle)) + " deg";
      float a = angle * std::numbers::pi_v<float> / 180;
      Vector3 heading = face.tangent * std::cos(a) + face.inward * std::sin(a);
      float yaw = YawOf(heading);
      // Clear of the face by a gap the car covers in about 4 units of travel along it.
      float gap = std::clamp(4 * std::tan(a), 0.05f, 3.0f);
      Vector3 start = origin + face.at - face.inward * (0.9f * std::sin(a) + kCarRadius + gap) -
                      face.tangent * (angle < 90 ? gap / std::tan(a) : 0);
      Place(*car, start, yaw);
      int steps = 0;
      float speed = 0;  // just before the wall is met
      while (!TouchesAWall(*car) && steps++ < 200) {
        speed = Flat(car->rigidbody->velocity()).magnitude();
        Step(*car, yaw);
      }
      if (!TouchesAWall(*car)) {
        breaches.push_back(what + ": never met the wall");
        continue;
      }
      for (int i = 0; i < kStepsAlong; ++i)
        Step(*car, yaw);
      Vector3 v = car->rigidbody->velocity();
      float along = Vector3::Dot(v, face.tangent);
      float wanted = speed * std::cos(a);
      if (along < kKeptAlong * wanted - 0.3f)
        breaches.push_back(what + ": " + std::to_string(along) + " along the wall of " +
                           std::to_string(speed) + ", wanted about " + std::to_string(wanted));
    }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

// The car heads straight for the mouth's line but beside the opening, its near side `miss`
// car widths beyond the kerb's end.
TEST_F(WallSlideTest, APlayerSteeredAtABridgeMouthButBesideItIsGuidedOntoTheBridge) {
  std::vector<std::string> breaches;
  for (std::string scene : {"0", "23"}) {
    ASSERT_NE(OnlyThePlayer(scene), nullptr);
    int count = static_cast<int>(First().bridges.size());
    for (int b = 0; b < count; ++b) {
      for (float miss : {0.0f, 0.5f, 1.0f})
        for (float side : {-1.0f, 1.0f})
          for (float yaw : {0.0f, -10 * side}) {
            std::string what = "scene " + scene + ", bridge " + std::to_string(b) + ", missed by " +
                               std::to_string(miss) + " car widths on the " +
                               (side < 0 ? "left" : "right") + ", heading " +
                               std::to_string(int(yaw));
            // A fresh level each time: a car taken onto a bridge is the bridge's.
            Car* car = OnlyThePlayer(scene);
            Bridge* bridge = First().BridgeAt(b);
            Vector3 mouth = First().bridges[b]->transform().position();
            float off = kMouthHalf + kCarRadius + miss * 2 * kCarRadius;
            Vector3 start = mouth + Vector3(side * off, 0.2f, -9);
            Place(*car, start, yaw);
            bool taken = false;
            for (int steps = 0; steps < 150 && !taken; ++steps) {
              Step(*car, yaw);
              taken = car->bridgeRun().bridge() == bridge;
            }
            if (!taken) {
              Vector3 at = car->transform().position() - mouth;
              breaches.push_back(what + ": not taken onto the bridge; ends " +
                                 std::to_string(at.x) + ", " + std::to_string(at.z) +
                                 " from the mouth");
            }
          }
    }
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
}

}  // namespace
}  // namespace stackway::test
