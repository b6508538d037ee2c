/*
 * Brings a whole game up in the constructor and takes it down in the destructor. Construction runs
 * in a fixed order: random seed, type registration, the player's store, the engine with its
 * systems and game state, and last the listener for failed scene loads. The data folder prepared
 * here serves both the preferences and the SDK system.
 */
#include "game/runtime/game_runtime.h"

#include "game/ads/ads_state.h"
#include "game/ads/types.h"
#include "game/analytics/types.h"
#include "game/cars/cars_for_level.h"
#include "game/cars/finish_types.h"
#include "game/cars/types.h"
#include "game/core/types.h"
#include "game/feedback/feedback_state.h"
#include "game/feedback/sound_types.h"
#include "game/input/types.h"
#include "game/level/pool_types.h"
#include "game/level/types.h"
#include "game/progress/types.h"
#include "game/runtime/broken_scene_fallback.h"
#include "game/ui/garage_types.h"
#include "game/ui/menu_state.h"
#include "game/ui/panel_types.h"
#include "game/ui/types.h"
#include "platform/audio/audio.h"
#include "platform/engine/random.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_system.h"
#include "platform/sdk/sdk_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/storage/store_watch.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_element_types.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"

namespace stackway {

void RegisterAllTypes() {
  sw::RegisterAudioTypes();
  sw::RegisterRenderTypes();
  sw::RegisterPhysicsTypes();
  RegisterCoreTypes();
  RegisterProgressTypes();
  RegisterPoolTypes();
  RegisterLevelTypes();
  RegisterFinishTypes();
  RegisterCarTypes();
  RegisterPanelTypes();
  sw::RegisterUiControlTypes();
  sw::RegisterUiElementTypes();
  RegisterInputTypes();
  RegisterUiTypes();
  RegisterAnalyticsTypes();
  RegisterSoundTypes();
  RegisterAdsTypes();
  RegisterGarageTypes();
}

void InstallGameState(sw::Engine& engine) {
  engine.Install<FeedbackState>();
  engine.Install<AdsState>();
  engine.Install<MenuState>();
}

GameRuntime::GameRuntime(const RuntimeOptions& options) {
  // Seeded first, so nothing set up below can draw a random number before the seed is in place.
  sw::Random::InitState(options.seed);
  RegisterAllTypes();
  // The store opens before any scene runs, so even a short run leaves (or repairs) it.
  dataDir_ = sw::DataFolder::Prepare(options.dataDir);
  sw::Preferences::Open(dataDir_);
  sw::EngineOptions eo;
  eo.contentDir = options.contentDir;
  eo.frameTime = options.frameTime;
  engine_ = std::make_unique<sw::Engine>(eo);
  engine_->Install<sw::InputSystem>();
  engine_->Install<sw::TweenSystem>();
  // The physics world is not passed to Install as its neighbours are; the returned world is
  // dropped, so only the call's own effect counts here.
  sw::PhysicsWorld::Get();
  engine_->Install<sw::UiSystem>();
  engine_->Install<sw::EventSystem>();
  engine_->Install<sw::AudioSystem>();
  engine_->Install<sw::RenderSystem>();
  engine_->Install<CarsForLevel>();
  InstallGameState(*engine_);
  engine_->Install<sw::StoreWatch>();
  // Takes the folder from the engine, since options.contentDir may be empty to ask for the default
  // one.
  engine_->Install<sw::sdk::SdkSystem>(sw::sdk::Folders{engine_->contentDir(), dataDir_});
  // The connection is kept in a member because the fallback listens only while it lives. The
  // destructor's body runs before members are destroyed, so it is still connected while the engine
  // goes down.
  brokenSceneFallback_ = StartBrokenSceneFallback();
}

GameRuntime::~GameRuntime() {
  // The engine goes first, while the preferences are still open, so its systems can still reach
  // them as they shut down. Left to member destruction, it would go only after Close().
  engine_.reset();
  sw::Preferences::Close();
}

}  // namespace stackway
