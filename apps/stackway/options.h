// The command line of the stackway executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/expected.h"

namespace stackway {

struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  std::string screenshot;           // written after the last of --frames (needs the window)
  std::string shotAt;               // or a little after this moment of the run (shot_moment.h)
  std::vector<std::string> taps;    // controls to tap, by object name, once the scene settled
  std::optional<long long> frames;  // stop after this many frames
  std::string scene;                // start scene; empty: the first of the build list
  uint64_t seed = 1;
  std::string dataDir;
  std::string contentDir;
  bool autoplay = false;
  int levels = 1;             // levels the bot plays
  std::string bot = "touch";  // which bot plays: "touch" (exact) or "human" (a person's thumb)
  std::string record;         // write the run to this file
  std::string replay;         // play this recording back, headless
  int hashEvery = 0;  // print the state hash every N frames (0: every 60 with --record/--replay)
  bool help = false;
};

// Parses argv; bad input fails naming the flag (or the environment variable standing in for it).
sw::Expected<AppOptions> ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace stackway
