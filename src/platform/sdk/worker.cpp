#include "platform/sdk/worker.h"

#include <deque>
#include <exception>
#include <string>

#include "platform/engine/log.h"

#if SW_WORKER_THREAD
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace sw::analytics {
namespace {

void Run(const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("analytics worker: a job failed: ") + e.what());
  } catch (...) {
    Debug::LogError("analytics worker: a job failed");
  }
}

#if SW_WORKER_THREAD

class Jobs {
 public:
  Jobs() : thread_([this] { Loop(); }) {}

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
  }

  void Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  }

  void RunPosted() {}

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return !jobs_.empty(); });
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
      lock.unlock();
      Run(job);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  std::thread thread_;  // last: it starts once the rest is in place
};

#else

class Jobs {
 public:
  void Post(std::function<void()> job) { jobs_.push_back(std::move(job)); }

  // A job that drains (or waits) runs the ones after it from inside, still in order.
  void Drain() {
    while (!jobs_.empty()) {
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      Run(job);
    }
  }

  void RunPosted() { Drain(); }

 private:
  std::deque<std::function<void()>> jobs_;
};

#endif

// Never destroyed: the thread waits for work until the process ends, so no job can outlive
// the statics it uses during shutdown.
Jobs& TheJobs() {
  static Jobs* jobs = new Jobs;
  return *jobs;
}

}  // namespace

void Worker::Post(std::function<void()> job) {
  TheJobs().Post(std::move(job));
}

void Worker::Drain() {
  TheJobs().Drain();
}

void Worker::RunPosted() {
  TheJobs().RunPosted();
}

}  // namespace sw::analytics
