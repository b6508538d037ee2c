#include "platform/sdk/worker.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/log.h"

namespace sw::analytics {
namespace {

class Thread {
 public:
  Thread() : thread_([this] { Loop(); }) {}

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

  static void Run(const std::function<void()>& job) {
    try {
      job();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("analytics worker: a job failed: ") + e.what());
    } catch (...) {
      Debug::LogError("analytics worker: a job failed");
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  std::thread thread_;  // last: it starts once the rest is in place
};

// Never destroyed: the thread waits for work until the process ends, so no job can outlive
// the statics it uses during shutdown.
Thread& TheThread() {
  static Thread* thread = new Thread;
  return *thread;
}

}  // namespace

void Worker::Post(std::function<void()> job) {
  TheThread().Post(std::move(job));
}

void Worker::Drain() {
  TheThread().Drain();
}

}  // namespace sw::analytics
