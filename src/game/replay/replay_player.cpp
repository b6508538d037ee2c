/*
 * Loads a recording through ParseReplay and queues its events by frame number into the scripted
 * input. A missing 'end' is only logged and the file still returned; a parse failure gives nullopt
 * with ParseReplay's error passed on.
 */
#include "game/replay/replay_player.h"

#include <fstream>

#include "platform/engine/log.h"
#include "platform/input/input.h"

namespace stackway {

std::optional<ReplayFile> LoadReplay(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return std::nullopt;
  }
  auto file = ParseReplay(in, path, error);
  if (file && !file->endFrame)
    sw::Debug::LogWarning(path +
                          " has no 'end' line (the recording may be cut short); playing it "
                          "to its last event, frame " +
                          std::to_string(file->LastFrame()));
  return file;
}

void QueueReplayEvents(const ReplayFile& file) {
  // In a parsed file the frames never go down, so events are queued in frame order.
  for (const RecordedEvent& e : file.events)
    sw::Input::script().At(e.frame, e.event);
}

}  // namespace stackway
