// The stand-ins of the outside services as one whole: a fresh start for a run (or a test) and
// the pump the frame calls.
#pragma once

#include <filesystem>

namespace sw::sdk {

struct Folders {
  std::filesystem::path content;  // the game data; settings in content/sdk/
  std::filesystem::path data;     // the user's data folder: overrides, analytics.jsonl
};

// Every stand-in back to a fresh start, with its settings read anew.
void Start(const Folders& folders);

// Runs the analytics jobs posted since the last frame where no worker thread does, delivers the
// notifications due at `realNow` (seconds of real time) and runs the countdowns of ads on screen.
// Call once per frame, on the frame thread.
void Update(double realNow);

}  // namespace sw::sdk
