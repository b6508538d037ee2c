/*
 * Builds the small game world that the car tests drive in: an engine running 0.02 s frames, sound
 * that is recorded but not played, the brick and colour managers, and on request platforms,
 * bridges, cars and loose bricks. SetUp registers the component types before a template is loaded
 * and resets the random seed, preferences and vibration record, so one test's leftovers don't
 * reach the next. Objects that need their fields filled come from Prepare switched off and go to
 * Create once they are wired. Tests that use platforms or bridges call MakeLevel first.
 */
#include "car_fixture.h"

#include <cmath>

#include "game/cars/cars_for_level.h"
#include "game/cars/finish_types.h"
#include "game/cars/types.h"
#include "game/core/types.h"
#include "game/feedback/sound_manager.h"
#include "game/feedback/sound_types.h"
#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/color_manager.h"
#include "game/level/level_manager.h"
#include "game/level/types.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/panel_types.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/codecs.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"
#include "platform/sdk/vibration.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_system.h"

namespace stackway::test {

namespace {
// Platforms stand 40 apart along z and a bridge starts 15 ahead of its platform's origin. Ten
// tiles end at 15 + 11 = 26, still short of the next platform; a much larger capacity would run
// into it.
constexpr float kPlatformSpacing = 40;
constexpr float kBridgeAhead = 15;

void RegisterTypes() {
  sw::RegisterAudioTypes();
  sw::RegisterPhysicsTypes();
  sw::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterLevelTypes();
  RegisterFinishTypes();
  RegisterPanelTypes();
  RegisterSoundTypes();
  RegisterCarTypes();
  // The probes are the tests' own components, registered by name in the same way as the game's
  // types.
  sw::RegisterComponent<BodyProbe>("BodyProbe");
  sw::RegisterComponent<TwinProbe>("TwinProbe");
  sw::RegisterComponent<PlayerProbe>("PlayerProbe");
}

// Blue, red, yellow, green: the same order as the car textures in SetUp. Code that picks by colour
// index relies on it.
std::vector<sw::Ref<sw::Material>> ColorMaterials() {
  std::vector<sw::Ref<sw::Material>> out;
  for (const char* m : {"Blue", "Red", "Yellow", "Green"})
    out.emplace_back(sw::Resources::Load<sw::Material>(m));
  return out;
}

// Silent clips named after the SoundManager field they fill.
sw::AudioClip* Clip(const std::string& name) {
  // The resource store takes ownership of the clip, so the pointer returned here must not be
  // deleted. The clip's name is what Played later reports.
  return static_cast<sw::AudioClip*>(
      sw::Resources::Add(name, std::make_unique<sw::AudioClip>(name, sw::PcmSound{})));
}

// The object stays switched off until both sources and all the clips are set, so the manager never
// becomes active half filled.
SoundManager* MakeSoundManager() {
  sw::GameObject* go = sw::GameObject::Create("Sounds");
  go->SetActive(false);
  auto* s = go->AddComponent<SoundManager>();
  s->source = go->AddComponent<sw::AudioSource>();
  // Effects have a source of their own, which is how Played can tell them from the other sounds.
  s->sourceWEffects = go->AddComponent<sw::AudioSource>();
  s->collectBrick = Clip("collectBrick");
  s->putBrick = Clip("putBrick");
  s->collisionCar = Clip("collisionCar");
  s->driftFinish = Clip("driftFinish");
  s->jumpFinish = Clip("jumpFinish");
  s->finishBrick = Clip("finishBrick");
  s->collectCoin = Clip("collectCoin");
  s->brickDestroy = Clip("brickDestroy");
  s->brickNonDestroy = Clip("brickNonDestroy");
  go->SetActive(true);
  return s;
}
}  // namespace

void CarTest::SetUp() {
  sw::Debug::SetEcho(false);
  sw::Debug::ClearCapture();
  RegisterTypes();
  // A fixed seed makes random choices repeat from run to run.
  sw::Random::InitState(11);
  sw::Preferences::DeleteAll();
  sw::Vibration::Clear();
  sw::EngineOptions o;
  o.contentDir = CAR_FIXTURES;
  // Run converts seconds to frames with the same 0.02, so the two have to change together.
  o.frameTime = 0.02;
  // The engine comes before the systems, the game state and the first game objects, all of which
  // need it.
  engine = std::make_unique<sw::Engine>(o);
  engine->Install<sw::TweenSystem>();
  engine->Install<CarsForLevel>();
  InstallGameState(*engine);
  // Without a device the plays are still recorded, and that recording is what Played reads.
  sw::Audio::UseDevice(nullptr);
  sound = MakeSoundManager();

  sw::GameObject* bricks = Prepare("BrickCreator");
  auto* creator = bricks->AddComponent<BrickCreator>();
  creator->brickObject = Template("StackBrick");
  creator->brickMaterials = ColorMaterials();
  Create(bricks);

  sw::GameObject* paint = Prepare("ColorManager");
  auto* colors = paint->AddComponent<ColorManager>();
  // The position in this list stands for the colour: index 3 is green, as the single-colour car
  // test expects.
  for (const char* t : {"CarBlue", "CarRed", "CarYellow", "CarGreen"})
    colors->textureCars.emplace_back(sw::Resources::Load<sw::Texture>(t));
  colors->materialCar = sw::Resources::Load<sw::Material>("CarPaint");
  Create(paint);
}

void CarTest::TearDown() {
  engine.reset();
}

// Returns an inactive object, so components can be added and filled before they come to life. The
// caller finishes it with Create; panels are left as they are, for the game to open.
sw::GameObject* CarTest::Prepare(const std::string& name, sw::Vector3 position) {
  sw::GameObject* go = sw::GameObject::Create(name);
  go->SetActive(false);
  go->transform().position(position);
  return go;
}

sw::GameObject* CarTest::Template(const std::string& name) {
  sw::GameObject* t = sw::Resources::LoadTemplate(name);
  // Reports a missing template by its name, which a later failure in the caller would not show.
  EXPECT_NE(t, nullptr) << name;
  return t;
}

// Platforms and bridges are added in step, one bridge each, so an index means the same in both
// lists. The manager is created last, when its platform list is complete.
void CarTest::MakeLevel(int platformCount, int capacity) {
  sw::GameObject* manager = Prepare("Level");
  level = manager->AddComponent<LevelManager>();
  level->confettiObject = Template("Confetti");
  for (int i = 0; i < platformCount; ++i) {
    Platform* p = MakePlatform({0, 0, kPlatformSpacing * static_cast<float>(i)});
    bridges.push_back(MakeBridge(*p, capacity));
    platforms.push_back(p);
    level->platforms.emplace_back(p);
  }
  // The fixture catalogue has no car templates: the level start places no player car.
  Create(manager);
  engine->Frame();  // starts the bridges
}

Platform* CarTest::MakePlatform(sw::Vector3 position, int carCount, int perCar) {
  sw::GameObject* go = Prepare("Platform", position);
  auto* p = go->AddComponent<Platform>();
  p->carCount = carCount;
  p->brickCountPerCar = perCar;
  p->brickObject = Template("Cell");
  p->brickMaterials = ColorMaterials();
  Create(go);
  return p;
}

// Nests the gate, which holds the Bridge component, under a deck and a root, with the start and
// finish marks as separate objects. Both marks are set before Create, because the bridge needs
// them once it is active.
Bridge* CarTest::MakeBridge(Platform& from, int capacity) {
  sw::Vector3 start = from.transform().position() + sw::Vector3{0, 0, kBridgeAhead};
  sw::GameObject* root = sw::GameObject::Create("Bridge");
  root->transform().position(start);
  sw::GameObject* deck = sw::GameObject::Create("Deck");
  // False keeps the local position, so deck and gate sit exactly at the root, at the start of the
  // bridge.
  deck->transform().SetParent(&root->transform(), false);
  sw::GameObject* gate = Prepare("Gate");
  gate->transform().SetParent(&deck->transform(), false);
  auto* b = gate->AddComponent<Bridge>();
  b->capacity = capacity;
  sw::GameObject* first = sw::GameObject::Create("FirstPos");
  first->transform().position(start);
  b->firstPos = &first->transform();
  sw::GameObject* end = sw::GameObject::Create("FinishPos");
  // Each tile takes 1.1 units: three tiles end 3.3 past the start, ten end 11 past it.
  end->transform().position(start + sw::Vector3{0, 0, 1.1f * static_cast<float>(capacity)});
  b->finishPos = &end->transform();
  auto* trigger = gate->AddComponent<sw::BoxCollider>();
  // As a trigger the gate notices cars without blocking their way.
  trigger->isTrigger(true);
  trigger->size({4, 2, 1});
  Create(gate);
  // The platform lists the bridge's root, not the gate that carries the component.
  from.bridges.emplace_back(root);
  return b;
}

BodyProbe* CarTest::MakeBody(sw::Vector3 position, GameColors color) {
  sw::GameObject* car = sw::Instantiate(*Template("BodyCar"), position, sw::Quaternion::identity());
  auto* body = car->GetComponent<BodyProbe>();
  // Set after instantiation, so it replaces the template's colour. Speed values are not loaded
  // here; tests that drive call GetSpeed themselves.
  body->myColor = color;
  return body;
}

Brick* CarTest::FieldBrick(sw::Vector3 position, GameColors color, GameColors oldColor) {
  sw::GameObject* go = sw::Instantiate(*Template("Cell"), position, sw::Quaternion::identity());
  auto* b = go->GetComponent<Brick>();
  b->myColor = color;
  b->oldColor = oldColor;
  // Shown by hand, since no platform lays this brick out.
  b->visible = true;
  return b;
}

int CarTest::Shown(const Platform& p, GameColors color) {
  int n = 0;
  // Inactive children are included, so `visible` alone decides what counts as shown.
  for (Brick* b : p.gameObject().GetComponentsInChildren<Brick>(true))
    n += b->visible && b->myColor == color;
  return n;
}

std::vector<std::string> CarTest::Played(bool effects) const {
  std::vector<std::string> out;
  sw::AudioSource* on = effects ? sound->sourceWEffects.get() : sound->source.get();
  for (const sw::PlayRecord& r : sw::Audio::recording()->PlaysOn(on->id()))
    out.push_back(r.clip);
  return out;
}

void CarTest::Run(float seconds) {
  // Rounded, because 0.4f / 0.02f may come out just below 20 and cutting it off would lose a
  // frame. 1.1 seconds make 55 frames.
  engine->RunFrames(static_cast<int>(std::lround(seconds / 0.02f)));
}

}  // namespace stackway::test
