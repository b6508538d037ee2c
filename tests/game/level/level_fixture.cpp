/*
 * Builds and removes the engine the level tests run on, and makes the objects they place in it.
 * Component types are registered before the engine exists, so content loaded later can refer to
 * them by name.
 */
#include "level_fixture.h"

#include <cmath>

#include "game/core/types.h"
#include "game/level/brick_creator.h"
#include "game/level/camera_manager.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/level/types.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/reflection.h"
#include "platform/physics/physics.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_system.h"

namespace stackway::test {

namespace {
// Stands in for the rival behaviour that catalogue car templates carry.
class RivalStandIn final : public sw::Behaviour {};
// A part every car keeps.
class CarPart final : public sw::Behaviour {};
}  // namespace

void RegisterFixtureTypes() {
  sw::RegisterPhysicsTypes();
  sw::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterLevelTypes();
  sw::RegisterComponent<RivalStandIn>("Enemy");
  sw::RegisterComponent<CarPart>("CarPart");
}

void LevelTest::SetUp() {
  sw::Debug::SetEcho(false);
  sw::Debug::ClearCapture();
  RegisterFixtureTypes();
  // A fixed seed makes random choices repeat from run to run, and emptying the store keeps one
  // test's saved progress out of the next.
  sw::Random::InitState(7);
  sw::Preferences::DeleteAll();
  sw::EngineOptions o;
  o.contentDir = LEVEL_FIXTURES;
  o.frameTime = 0.02;
  engine = std::make_unique<sw::Engine>(o);
  engine->Install<sw::TweenSystem>();
}

void LevelTest::TearDown() {
  engine.reset();
}

sw::GameObject* LevelTest::Prepare(const std::string& name, sw::Vector3 position) {
  sw::GameObject* go = sw::GameObject::Create(name);
  go->SetActive(false);
  go->transform().position(position);
  return go;
}

// A missing template fails the test without stopping it, so the caller still receives the null
// pointer.
sw::GameObject* LevelTest::Template(const std::string& name) {
  sw::GameObject* t = sw::Resources::LoadTemplate(name);
  EXPECT_NE(t, nullptr) << name;
  return t;
}

// Rounds to the nearest frame because a quotient just under a whole number would lose a frame if
// truncated; 0.5 seconds gives 25 frames.
void LevelTest::Run(float seconds) {
  engine->RunFrames(static_cast<int>(std::lround(seconds / 0.02f)));
}

}  // namespace stackway::test
