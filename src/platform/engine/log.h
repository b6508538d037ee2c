// The debug log: every line goes to standard error and to an in-memory capture that tests
// read. Safe to call from any thread (the analytics check logs from a worker).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sw {

class Debug {
 public:
  static void Log(std::string_view line);
  static void LogWarning(std::string_view line);
  static void LogError(std::string_view line);

  // Lines logged since the last ClearCapture(), oldest first.
  static std::vector<std::string> Captured();
  static bool CapturedContains(std::string_view fragment);
  static void ClearCapture();
  // Tests and benchmarks silence standard error; the capture keeps everything.
  static void SetEcho(bool toStandardError);
};

}  // namespace sw
