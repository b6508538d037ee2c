/*
 * Loads a recording from disk and feeds its events to the scripted input. Loading and queuing are
 * separate steps, so a caller can look at the parsed file before any event is queued.
 */
#include "game/replay/replay_player.h"

#include <fmt/format.h>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/input/input.h"

namespace stackway {

sw::Expected<ReplayFile> LoadReplay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return sw::Fail(path + ": cannot be opened");
  sw::Expected<ReplayFile> file = ParseReplay(in, path);
  // endFrame is looked at only when parsing succeeded; a failure is returned as it came.
  if (file && !file->endFrame)
    sw::Debug::LogWarning(fmt::format(
        "{} has no 'end' line (the recording may be cut short); playing it to its last event, "
        "frame {}",
        path, file->LastFrame()));
  return file;
}

void QueueReplayEvents(const ReplayFile& file) {
  for (const RecordedEvent& e : file.events)
    sw::Input::script().At(e.frame, e.event);
}

}  // namespace stackway
