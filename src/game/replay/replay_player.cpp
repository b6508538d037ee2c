#include "game/replay/replay_player.h"

#include <fstream>

#include "platform/input/input.h"

namespace stackway {

std::optional<ReplayFile> LoadReplay(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return std::nullopt;
  }
  return ParseReplay(in, path, error);
}

void QueueReplayEvents(const ReplayFile& file) {
  for (const RecordedEvent& e : file.events)
    sw::Input::script().At(e.frame, e.event);
}

}  // namespace stackway
