// The device's vibration service. Each request is recorded for tests to read, and handed to the
// device's own vibrator where a backend gives one (the browser's).
#pragma once

#include <functional>
#include <vector>

namespace sw {

class Vibration {
 public:
  // Non-positive durations are ignored.
  static void Vibrate(int milliseconds);
  // Durations of the most recent requests, oldest first.
  static const std::vector<int>& Recorded();
  static void Clear();
  // The vibrator that gets each request from now on; an empty one (the default, headless)
  // leaves them recorded only.
  static void UseDevice(std::function<void(int milliseconds)> vibrate);
};

}  // namespace sw
