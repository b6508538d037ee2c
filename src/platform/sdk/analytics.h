// The analytics service stand-in. The dependency check completes on the worker thread with a
// status (available unless a test says otherwise). Every logged event is appended as one JSON
// line {"t": <unix seconds>, "event": "<name>"} to analytics.jsonl in the data folder (or handed
// to the platform's own log, where a backend gives one), and kept in memory for tests. Logging
// never fails towards the game: when the check has reported the service unavailable, or the file
// cannot be written, events are dropped and that is logged once; play goes on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/task.h"

namespace sw::analytics {

enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };

std::string_view StatusName(DependencyStatus status);

Task<DependencyStatus> CheckAndFixDependenciesAsync();

// Frame thread.
void LogEvent(std::string_view name);

struct LoggedEvent {
  int64_t t;  // unix seconds
  std::string name;
  bool stored;  // false when the event was dropped
};

// A fresh run: events go to `dataFolder`/analytics.jsonl, checks report available, no events.
void Start(const std::filesystem::path& dataFolder);
// Where a platform keeps the lines instead of the file (the browser's storage): each line,
// without its newline, goes to `log`, which returns false with `reason` set when it refused it.
// Until the next Start; an empty one goes back to the file.
using LineLog = std::function<bool(const std::string& line, std::string& reason)>;
void KeepLinesIn(LineLog log);
// What later dependency checks report.
void SetDependencyStatus(DependencyStatus status);
// The most recent events, oldest first.
std::vector<LoggedEvent> LoggedEvents();

}  // namespace sw::analytics
