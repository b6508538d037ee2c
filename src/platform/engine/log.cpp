#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>

namespace sw {
namespace {

// Never destroyed: a worker thread may still log while the process exits, after function
// statics would already be gone.
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool echo = true;
};
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

void Write(std::string_view prefix, std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::string full = std::string(prefix) + std::string(line);
  if (s.echo) std::fprintf(stderr, "%s\n", full.c_str());
  // Bounded so a long soak run cannot grow the capture without limit.
  auto& c = s.lines;
  if (c.size() >= 100000) c.erase(c.begin(), c.begin() + 50000);
  c.push_back(std::move(full));
}

}  // namespace

void Debug::Log(std::string_view line) {
  Write("", line);
}
void Debug::LogWarning(std::string_view line) {
  Write("warning: ", line);
}
void Debug::LogError(std::string_view line) {
  Write("error: ", line);
}

std::vector<std::string> Debug::Captured() {
  std::lock_guard lock(State().mutex);
  return State().lines;
}

bool Debug::CapturedContains(std::string_view fragment) {
  std::lock_guard lock(State().mutex);
  for (const auto& l : State().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Debug::ClearCapture() {
  std::lock_guard lock(State().mutex);
  State().lines.clear();
}

void Debug::SetEcho(bool toStandardError) {
  std::lock_guard lock(State().mutex);
  State().echo = toStandardError;
}

}  // namespace sw
