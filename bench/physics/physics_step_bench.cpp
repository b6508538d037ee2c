// One physics step of a platform with N brick triggers and 4 cars driving to and fro across it:
// each car a body with a capsule and an enlarged brick trigger on child 0, its velocity
// replaced every step, as the game drives them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/project.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace sw;

constexpr float kStep = 0.02f;
constexpr float kSpacing = 1.1f;

GameObject* Make(const char* name, Vector3 at, const char* layer) {
  GameObject* go = GameObject::Create(name);
  go->transform().position(at);
  go->layer(Layers::NameToLayer(layer));
  return go;
}

void BuildPlatform(int bricks) {
  int side = static_cast<int>(std::ceil(std::sqrt(float(bricks))));
  GameObject* ground = Make("Platform", {0, -0.5f, 0}, "Ground");
  ground->AddComponent<BoxCollider>()->size({side * kSpacing + 20, 1, side * kSpacing + 20});
  for (int i = 0; i < bricks; ++i) {
    float x = (i % side - side / 2) * kSpacing, z = (i / side - side / 2) * kSpacing;
    GameObject* brick = Make("Brick", {x, 0.5f, z}, "Brick");
    brick->transform().SetParent(&ground->transform());
    auto* box = brick->AddComponent<BoxCollider>();
    box->size({1, 0.3f, 0.5f});
    box->isTrigger(true);
  }
}

PhysicsBody* BuildCar(int index) {
  GameObject* car = Make("Car", {index * 3.0f - 4.5f, 1, -4}, "Car");
  auto* capsule = car->AddComponent<CapsuleCollider>();
  capsule->direction(2);
  GameObject* collect = Make("Collect", car->transform().position(), "OnlyBricks");
  collect->transform().SetParent(&car->transform());
  auto* wide = collect->AddComponent<CapsuleCollider>();
  wide->direction(2);
  wide->radius(1.5f);
  wide->isTrigger(true);
  auto* body = car->AddComponent<PhysicsBody>();
  body->constraints(Freeze::RotationX | Freeze::RotationZ);
  return body;
}

void BM_PhysicsStep(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  PhysicsWorld& world = PhysicsWorld::Get();
  BuildPlatform(static_cast<int>(state.range(0)));
  std::vector<PhysicsBody*> cars;
  for (int i = 0; i < 4; ++i)
    cars.push_back(BuildCar(i));
  int steps = 0;
  auto step = [&] {
    // 8 units along z, then back: every car crosses bricks on the smallest platform too.
    float forward = (steps++ / 50) % 2 == 0 ? 8.0f : -8.0f;
    for (PhysicsBody* car : cars)
      car->velocity({0, -9.81f * kStep, forward});
    world.PhysicsStep(kStep);
  };
  for (int i = 0; i < 50; ++i)
    step();  // settle onto the ground, start crossing bricks
  for (auto _ : state)
    step();
  state.counters["bricks"] = static_cast<double>(state.range(0));
  state.counters["touching"] = static_cast<double>(world.simulation().touchingPairCount());
  state.counters["ns_per_brick"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhysicsStep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
