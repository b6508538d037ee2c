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
std::mutex& LogMutex() {
  return State().mutex;
}
std::vector<std::string>& Capture() {
  return State().lines;
}
bool& Echo() {
  return State().echo;
}

void Write(std::string_view prefix, std::string_view line) {
  std::lock_guard lock(LogMutex());
  std::string full = std::string(prefix) + std::string(line);
  if (Echo()) std::fprintf(stderr, "%s\n", full.c_str());
  // Bounded so a long soak run cannot grow the capture without limit.
  auto& c = Capture();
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
  std::lock_guard lock(LogMutex());
  return Capture();
}

bool Debug::CapturedContains(std::string_view fragment) {
  std::lock_guard lock(LogMutex());
  for (const auto& l : Capture())
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Debug::ClearCapture() {
  std::lock_guard lock(LogMutex());
  Capture().clear();
}

void Debug::SetEcho(bool toStandardError) {
  std::lock_guard lock(LogMutex());
  Echo() = toStandardError;
}

}  // namespace sw
