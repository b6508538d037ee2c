// The device's vibration service. Headless, each request is recorded for tests to read.
#pragma once

#include <vector>

namespace sw {

class Vibration {
 public:
  // Non-positive durations are ignored.
  static void Vibrate(int milliseconds);
  // Durations of the most recent requests, oldest first.
  static const std::vector<int>& Recorded();
  static void Clear();
};

}  // namespace sw
