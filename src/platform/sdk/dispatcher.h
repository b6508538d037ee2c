// Where the stand-ins' notifications wait until the frame delivers them. Nothing reaches game
// code from inside an SDK call: a notification is queued for a moment of real time and runs on
// the thread that pumps Update (the frame thread), never in the same pump round that queued it,
// so even a zero latency arrives at a later frame. Frame thread only.
#pragma once

#include <functional>

namespace sw::sdk {

class Dispatcher {
 public:
  // Queues `notification` for `seconds` of real time after the last pump.
  static void After(double seconds, std::function<void()> notification);
  // Delivers every notification due at `realNow` that was queued before this call, oldest
  // due time first (queue order among equal times).
  static void Update(double realNow);
  // The real time of the last pump (0 before the first).
  static double Now();
  // Drops everything queued; the clock goes back to 0.
  static void Reset();
  static bool Idle();
};

}  // namespace sw::sdk
