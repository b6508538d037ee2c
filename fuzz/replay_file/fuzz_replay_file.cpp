// Feeds arbitrary bytes to the replay file reader: each input is read or refused with a
// message, never a crash; and what it reads, written out again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/replay/input_event_text.h"
#include "game/replay/replay_file.h"

namespace {

std::string Written(const stackway::ReplayFile& file) {
  std::ostringstream out;
  stackway::WriteReplayHeader(out, file);
  for (const auto& e : file.events)
    stackway::WriteReplayEvent(out, e);
  if (file.endFrame) stackway::WriteReplayEnd(out, *file.endFrame);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  auto file = stackway::ParseReplay(in, "fuzz.replay");
  if (!file) {
    if (file.error().message.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  std::string once = Written(*file);
  std::istringstream again(once);
  auto back = stackway::ParseReplay(again, "fuzz.replay");
  if (!back || Written(*back) != once) std::abort();
  return 0;
}
