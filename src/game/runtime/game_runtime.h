// A running game: every type registered, every system plugged into the engine, the player's data
// folder opened. The desktop app, the headless app and the whole-game tests start it the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/event.h"

namespace stackway {

struct RuntimeOptions {
  std::filesystem::path contentDir;  // empty: the default content folder
  std::string dataDir;               // empty: $STACKWAY_DATA_DIR or the XDG data folder
  uint64_t seed = 1;
  double frameTime = 1.0 / 60.0;  // headless frame length
};

class GameRuntime {
 public:
  explicit GameRuntime(const RuntimeOptions& options);
  ~GameRuntime();

  sw::Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<sw::Engine> engine_;
  sw::Connection brokenSceneFallback_;
};

// Registers every component and asset type of the platform and the game (idempotent).
void RegisterAllTypes();
// Installs in `engine` the game's state that outlives a scene: the feedback's (FeedbackState),
// the ads' (AdsState) and the menus' (MenuState). A fresh engine so starts as a new app run.
void InstallGameState(sw::Engine& engine);
}  // namespace stackway
