/*
 * Records a run as it is played and plays a recording back without a window. Recording snapshots
 * the run's starting state into a header, then leaves a recorder and a hash reporter installed in
 * the engine until the destructor closes both. Playback rebuilds that state in a temporary data
 * folder, queues the recorded input and steps the engine up to the recorded last frame.
 */
#include "recording.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/replay/hash_reporter.h"
#include "game/replay/player_line.h"
#include "game/replay/progress_snapshot.h"
#include "game/replay/replay_player.h"
#include "game/replay/replay_recorder.h"
#include "game/replay/settings_snapshot.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/sdk/ad_screen.h"

namespace stackway {
namespace {

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// A fresh data folder for a replay, gone when the replay ends: a replay never touches the
// player's own progress.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the chosen name over the X's in this buffer, so it must be a mutable string;
    // on failure path_ stays empty, which RunReplay checks.
    std::string pattern = (std::filesystem::temp_directory_path() / "stackway-replay-XXXXXX");
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~ScratchFolder() {
    // With an error code, remove_all reports a failed deletion here instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

RunRecording::RunRecording(sw::Engine& engine, const std::filesystem::path& dataDir,
                           const std::string& path, uint64_t seed, const std::string& scene,
                           int hashEvery) {
  ReplayFile header;
  header.seed = seed;
  header.scene = scene;
  header.settings = TakeSettingsSnapshot(dataDir);
  header.prefs = TakeProgressSnapshot();
  recorder_ = &engine.Install<ReplayRecorder>(path, header);
  reporter_ = &engine.Install<HashReporter>(PrintLine, hashEvery);
}

RunRecording::~RunRecording() {
  // Both pointers refer to systems installed in the engine, so the engine must outlive this
  // object.
  recorder_->Finish(sw::Time::frameCount());
  reporter_->Final();
}

int RunReplay(const std::string& path, const std::string& contentDir, int hashEvery) {
  sw::Expected<ReplayFile> file = LoadReplay(path);
  if (!file) {
    std::fprintf(stderr, "stackway: --replay: %s\n", file.error().message.c_str());
    return 2;
  }
  // Declared before the runtime, so it is destroyed after it: the folder outlasts everything that
  // uses it.
  ScratchFolder data;
  if (data.path().empty()) {
    std::fprintf(stderr, "stackway: --replay: no scratch data folder could be made\n");
    return 1;
  }
  // The settings go into the folder before the runtime is built on it; the progress snapshot takes
  // no folder and is restored once the runtime exists.
  if (sw::Expected<> restored = RestoreSettingsSnapshot(file->settings, data.path()); !restored) {
    std::fprintf(stderr, "stackway: --replay: %s\n", restored.error().message.c_str());
    return 1;
  }
  RuntimeOptions ro;
  ro.contentDir = contentDir;
  ro.dataDir = data.path();
  ro.seed = file->seed;
  GameRuntime runtime(ro);
  sw::Engine& engine = runtime.engine();
  sw::sdk::AdScreen::WaitForPlayerClose(file->adsClosedByPlayer);
  RestoreProgressSnapshot(file->prefs);
  QueueReplayEvents(*file);
  auto& reporter = engine.Install<HashReporter>(PrintLine, hashEvery);
  // A scene the content does not have is a fault of the file, like any other bad line.
  if (!std::filesystem::exists(sw::Resources::ContentPath("scenes/" + file->scene + ".json"))) {
    std::fprintf(stderr, "stackway: --replay: %s: scene '%s' is not in the content (%s)\n",
                 path.c_str(), file->scene.c_str(), engine.contentDir().c_str());
    return 2;
  }
  if (!engine.LoadSceneNow(file->scene)) return 1;
  // Compares the engine's own frame count, the same counter the recorder was given at Finish.
  while (sw::Time::frameCount() < file->LastFrame())
    engine.Frame();
  reporter.Final();
  PrintLine(PlayerLine());
  return 0;
}

void ReportHashes(sw::Engine& engine, int every) {
  engine.Install<HashReporter>(PrintLine, every);
}

}  // namespace stackway
