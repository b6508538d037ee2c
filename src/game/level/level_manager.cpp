/*
 * Sets up a level in one pass when the manager is created. Heights run as a chain: each platform
 * is moved to where the bridge before it lands, the finish platform follows the last bridge, and
 * walls follow their own platform's bridge. All of these read LandingHeight, which yields nothing
 * when the bridge is incomplete, and the step is then skipped. The manager then registers itself,
 * places the player's car and tells the cars that the level is starting.
 */
#include "game/level/level_manager.h"

#include <stdexcept>

#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "game/level/bridge.h"
#include "game/level/level_cars.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/render_settings.h"

namespace stackway {

using sw::Transform;
using sw::Vector3;

namespace {
constexpr const char* kFinishTag = "FinishPlatform";
constexpr const char* kSwipeHintScene = "0";
constexpr float kFinishRise = 8;
constexpr float kWallRise = 5;
// Children before this position are the platform's own parts, never walls.
constexpr int kFirstWallChild = 5;
constexpr Vector3 kCarDrop{0, 5, 0};

void SetWorldY(Transform& t, float y) {
  Vector3 p = t.position();
  t.position({p.x, y, p.z});
}

// Any name beginning with "Wall" counts, so numbered copies match too.
bool IsWall(const Transform& t) {
  return t.gameObject().name().starts_with("Wall");
}

// Catalogue templates carry the rival behaviour as well; the player's car keeps only its own.
void RemoveRivalBehaviour(sw::GameObject& car) {
  for (const auto& c : car.components()) {
    const sw::TypeDesc* type = sw::TypeRegistry::Of(*c);
    // Matched by registered type name, as Enemy is only declared here, not defined.
    if (type && type->name == "Enemy") sw::Destroy(c.get());
  }
}
}  // namespace

void LevelManager::OnCreate() {
  context_ = &sw::SceneService<LevelContext>();
  ReportContentFaults();
  // The order matters: the finish platform and the walls take their heights from bridges that this
  // step may still move.
  StackPlatforms();
  RaiseFinishPlatform();
  for (int j = 0; j < static_cast<int>(platforms.size()); ++j)
    RaiseWalls(j);
  if (swipeScreen) swipeScreen->SetActive(sw::SceneManager::activeSceneName() == kSwipeHintScene);
  const SceneCreator& tuning = ConfigAsset<SceneCreator>();
  sw::RenderSettings::skybox(tuning.skybox.get());
  // PlatformAt answers nullptr until this is set, so it comes before the car is cloned and the
  // cars are told of the start.
  context_->level = this;
  // A copy, so names taken out during play stay in the shared configuration.
  context_->carNames = tuning.carNames;
  CreatePlayerCar();
  if (LevelCars* cars = LevelCars::Find()) cars->LevelStarting();
  if (coinText) coinText->text(std::to_string(Progress::CoinCount()));
  // Read now, not at the first bump: the store's first answer to a key allocates.
  [[maybe_unused]] bool vibrates = Progress::IsOnVibrate();
}

// Uses the same LandingHeight test as the steps that move things, so whatever they skip silently
// has been logged here first.
void LevelManager::ReportContentFaults() const {
  const std::string where = "LevelManager '" + gameObject().name() + "': ";
  if (platforms.empty())
    sw::Debug::LogError(where + "the platforms list is empty: no heights, no player car");
  for (int i = 0; i < static_cast<int>(platforms.size()); ++i) {
    if (!platforms[i]) {
      sw::Debug::LogError(where + "platforms[" + std::to_string(i) + "] is not set");
    } else if (!LandingHeight(i)) {
      sw::Debug::LogError(where + "platform '" + platforms[i]->gameObject().name() + "' (" +
                          std::to_string(i) +
                          ") has no first bridge whose first child's first child carries a "
                          "Bridge with a finishPos; the platform after it and its walls keep "
                          "their height");
    }
  }
  if (!sw::GameObject::FindWithTag(kFinishTag))
    sw::Debug::LogError(where + "no object is tagged \"" + kFinishTag + "\"");
}

// Follows the first bridge object to its first child, then to that child's first child, which must
// carry the Bridge. The index must be within platforms, as it is not checked here. The result is
// the height at the time of the call, so it changes once the platform carrying the bridge moves.
std::optional<float> LevelManager::LandingHeight(int index) const {
  const Platform* p = platforms[index].get();
  if (!p || p->bridges.empty() || !p->bridges[0]) return std::nullopt;
  const Transform& bridgeObject = p->bridges[0]->transform();
  if (bridgeObject.childCount() == 0 || bridgeObject.GetChild(0)->childCount() == 0)
    return std::nullopt;
  const Bridge* bridge = bridgeObject.GetChild(0)->GetChild(0)->gameObject().GetComponent<Bridge>();
  if (!bridge || !bridge->finishPos) return std::nullopt;
  return bridge->finishPos->position().y;
}

// Each platform goes to the height where the bridge before it lands, reading that bridge after
// the previous step moved its platform, so the chain follows the bridges one after another.
void LevelManager::StackPlatforms() {
  // Platform 0 keeps its own height. Where a landing height is missing, the next platform stays
  // put and the chain goes on from there.
  for (int i = 0; i + 1 < static_cast<int>(platforms.size()); ++i) {
    std::optional<float> height = LandingHeight(i);
    if (height && platforms[i + 1]) SetWorldY(platforms[i + 1]->transform(), *height);
  }
}

void LevelManager::RaiseFinishPlatform() {
  // Without this, the last index below would be -1.
  if (platforms.empty()) return;
  sw::GameObject* finish = sw::GameObject::FindWithTag(kFinishTag);
  std::optional<float> height = LandingHeight(static_cast<int>(platforms.size()) - 1);
  // A last bridge landing at y 12 puts the finish platform at y 20.
  if (finish && height) SetWorldY(finish->transform(), *height + kFinishRise);
}

// Walls are met from the last child backwards and lifted in pairs: two lifted, two left, ...
void LevelManager::RaiseWalls(int index) {
  if (!platforms[index]) return;
  Transform& platform = platforms[index]->transform();
  int d = 0;
  for (int k = platform.childCount() - 1; k >= kFirstWallChild; --k) {
    Transform& child = *platform.GetChild(k);
    if (!IsWall(child)) continue;
    // Only walls advance d. It runs 0, 1 for the two lifted, jumps to -2, then runs -2, -1 for the
    // two left alone and is back at 0. With five walls, the first, second and fifth from the end
    // are lifted.
    if (d >= 0) {
      if (std::optional<float> height = LandingHeight(index)) SetWorldY(child, *height + kWallRise);
    }
    if (++d == 2) d = -2;
  }
}

void LevelManager::CreatePlayerCar() {
  // Silent because ReportContentFaults has already logged an empty list or an unset first entry.
  if (platforms.empty() || !platforms[0]) return;
  sw::GameObject* model = nullptr;
  // A failed catalogue lookup is logged and the level goes on without a player car, so the rest of
  // OnCreate still runs.
  try {
    model = ConfigAsset<CarComplete>().GetCar(
        PlayValues::Car(static_cast<int>(ConfigAsset<CarComplete>().carEdits.size())));
  } catch (const std::out_of_range& e) {
    sw::Debug::LogError(std::string("LevelManager: no player car: ") + e.what());
    return;
  }
  if (!model) {
    sw::Debug::LogError("LevelManager: no player car: the car catalogue has no car template");
    return;
  }
  sw::GameObject* car = sw::Instantiate(*model);
  // The car starts 5 units above the first platform's position.
  car->transform().position(platforms[0]->transform().position() + kCarDrop);
  RemoveRivalBehaviour(*car);
}

}  // namespace stackway
