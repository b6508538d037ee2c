// The one background thread of the analytics stand-in: its dependency check and the
// continuations chained to it run here, never on the frame thread.
#pragma once

#include <functional>

namespace sw::analytics {

class Worker {
 public:
  // Runs `job` on the worker thread, after the jobs posted before it. A job that throws is
  // logged and dropped; the worker goes on.
  static void Post(std::function<void()> job);
  // Blocks until every posted job, including jobs they posted, has run.
  static void Drain();
};

}  // namespace sw::analytics
