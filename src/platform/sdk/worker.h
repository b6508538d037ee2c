// The analytics stand-in's background worker: its dependency check and the continuations chained
// to it run there, never inside the caller. Where the build has threads (the desktop) that is one
// thread of its own; the web build has none (a page's threads need a cross-origin isolated,
// secure origin, which a phone on a plain http address of the network never has), so there the
// jobs run on the frame thread, at each frame's pump of the stand-ins and whenever one is waited
// for. Either way a job runs after the jobs posted before it.
#pragma once

#include <functional>

namespace sw::analytics {

class Worker {
 public:
  // Queues `job` after the jobs posted before it. A job that throws is logged and dropped; the
  // worker goes on.
  static void Post(std::function<void()> job);
  // Returns once every posted job, including jobs they posted, has run.
  static void Drain();
  // Without a thread: runs the posted jobs here, as Drain does. With one: nothing, the thread
  // runs them.
  static void RunPosted();
};

}  // namespace sw::analytics
