// --record FILE and --replay FILE: a run written down as it is played (desktop or headless), and
// a recording played back headless. Both print the state hash every 60 frames (or every N with
// --hash-every N) and at the end ("frame=<n> hash=<16 hex digits>"), so a replay shows where it
// parts from its recording; a replay ends with the player line of its last frame
// (game/replay/player_line.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/engine.h"

namespace stackway {

class ReplayRecorder;
class HashReporter;

class RunRecording {
 public:
  // Call after the runtime is up and before the start scene loads: the header takes the seed,
  // the scene, the data folder's settings overrides and the stored progress as they are now.
  RunRecording(sw::Engine& engine, const std::filesystem::path& dataDir, const std::string& path,
               uint64_t seed, const std::string& scene, int hashEvery);
  // Writes the last frame and prints the closing hash line.
  ~RunRecording();
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

 private:
  ReplayRecorder* recorder_ = nullptr;
  HashReporter* reporter_ = nullptr;
};

// Plays the recording at `path` on the content at `contentDir` (empty: the default), from a
// scratch data folder seeded with the recorded settings overrides and progress. Returns the exit
// code: 0, or 2 for a file that is not a readable recording or names a scene the content lacks (the
// message names the file, the line and the fault).
int RunReplay(const std::string& path, const std::string& contentDir, int hashEvery);

// --hash-every N on a run that is not recorded: the state hash line every N frames, so two builds
// can be compared frame by frame.
void ReportHashes(sw::Engine& engine, int every);

}  // namespace stackway
