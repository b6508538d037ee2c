// Feeds arbitrary bytes to the loader as one of the game's configuration assets (SceneCreator,
// CarComplete, AdsSettings: the corpus holds the shipped ones) with every game type registered:
// each input loads or fails with a LoadError, and a loaded catalogue reports its problems; never
// a crash, a leak or a touch of freed memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/car_complete.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/load_context.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<sw::Engine> engine = [] {
    sw::Debug::SetEcho(false);
    stackway::RegisterAllTypes();
    sw::EngineOptions o;
    o.contentDir = FUZZ_CONTENT_DIR;
    return std::make_unique<sw::Engine>(o);
  }();
  sw::Debug::ClearCapture();
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::unique_ptr<sw::Asset> asset = sw::SceneLoader::BuildAssetFromText(text, "fuzz.json");
    if (auto* catalogue = dynamic_cast<stackway::CarComplete*>(asset.get()))
      (void)catalogue->Problems();
  } catch (const sw::LoadError&) {
  }
  return 0;
}
