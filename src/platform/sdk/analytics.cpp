#include "platform/sdk/analytics.h"

#include <fmt/format.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/engine/expected.h"
#include "platform/engine/log.h"

namespace sw::analytics {
namespace {

constexpr size_t kKeptEvents = 10000;

struct Service {
  std::mutex mutex;
  std::filesystem::path file;
  LineLog log;  // replaces the file when set
  DependencyStatus nextStatus = DependencyStatus::Available;
  bool unavailable = false;  // the last check did not report available
  bool toldUnavailable = false;
  bool toldUnwritable = false;
  std::vector<LoggedEvent> events;
};

// Never destroyed: the worker's dependency check may still run while the process exits.
Service& TheService() {
  static Service* service = new Service;
  return *service;
}

int64_t UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string JsonLine(int64_t t, std::string_view name) {
  // Replacing bad UTF-8 keeps an odd name from turning into an exception.
  std::string quoted = nlohmann::json(std::string(name))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return fmt::format("{{\"t\": {}, \"event\": {}}}", t, quoted);
}

// Appends the line to the file; a failure says why not.
Expected<> AppendToFile(const std::filesystem::path& file, const std::string& line) {
  std::error_code ignored;  // a missing folder shows up as the open failing
  if (!file.empty()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << line << '\n' << std::flush;
  if (out) return {};
  return Fail(fmt::format("cannot write {} ({})", file.string(), std::strerror(errno)));
}

// Keeps one line; a failure is logged the first time only. Called under the mutex.
bool Append(Service& s, const std::string& line) {
  Expected<> kept;
  if (!s.log) {
    kept = AppendToFile(s.file, line);
  } else if (std::string reason; !s.log(line, reason)) {
    kept = Fail(fmt::format("the log refused a line ({})", reason));
  }
  if (kept) return true;
  if (!s.toldUnwritable) {
    s.toldUnwritable = true;
    Debug::LogError(fmt::format("analytics: {}; events are dropped", kept.error().message));
  }
  return false;
}

void Record(Service& s, LoggedEvent event) {
  if (s.events.size() >= kKeptEvents) s.events.erase(s.events.begin());
  s.events.push_back(std::move(event));
}

}  // namespace

std::string_view StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::UpdateRequired:
      return "UpdateRequired";
    case DependencyStatus::Other:
      return "Other";
  }
  return "Other";
}

Task<DependencyStatus> CheckAndFixDependenciesAsync() {
  return Task<DependencyStatus>::Run([] {
    Service& s = TheService();
    std::lock_guard lock(s.mutex);
    s.unavailable = s.nextStatus != DependencyStatus::Available;
    if (s.unavailable && !s.toldUnavailable) {
      s.toldUnavailable = true;
      Debug::LogWarning(fmt::format("analytics: dependencies unavailable ({}); events are dropped",
                                    StatusName(s.nextStatus)));
    }
    return s.nextStatus;
  });
}

void LogEvent(std::string_view name) {
  Service& s = TheService();
  std::lock_guard lock(s.mutex);
  int64_t t = UnixSeconds();
  bool stored = !s.unavailable && Append(s, JsonLine(t, name));
  Record(s, {t, std::string(name), stored});
}

void Start(const std::filesystem::path& dataFolder) {
  Worker::Drain();  // a check of the previous run must not land in this one
  Service& s = TheService();
  std::lock_guard lock(s.mutex);
  s.file = dataFolder / "analytics.jsonl";
  s.log = nullptr;
  s.nextStatus = DependencyStatus::Available;
  s.unavailable = s.toldUnavailable = s.toldUnwritable = false;
  s.events.clear();
}

void KeepLinesIn(LineLog log) {
  Service& s = TheService();
  std::lock_guard lock(s.mutex);
  s.log = std::move(log);
}

void SetDependencyStatus(DependencyStatus status) {
  Service& s = TheService();
  std::lock_guard lock(s.mutex);
  s.nextStatus = status;
}

std::vector<LoggedEvent> LoggedEvents() {
  Service& s = TheService();
  std::lock_guard lock(s.mutex);
  return s.events;
}

}  // namespace sw::analytics
