// Plays a recording back: its events go to the scripted input, which hands each to the input
// state at the start of the frame that took it in when it was recorded.
#pragma once

#include <string>

#include "game/replay/replay_file.h"

namespace stackway {

// Reads and checks a recording; a failure names the file, the line and the fault. A file without
// its 'end' line is played all the same, with a logged warning.
sw::Expected<ReplayFile> LoadReplay(const std::string& path);

// Queues every recorded event into the scripted input.
void QueueReplayEvents(const ReplayFile& file);

}  // namespace stackway
