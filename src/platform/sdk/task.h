// A result that arrives later, on the analytics worker, with continuations chained to it (each
// runs on the worker once the one before it is complete). A continuation that throws
// faults the task it returns; nothing escapes to crash the run.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/sdk/worker.h"

namespace sw::analytics {

template <class T>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  // Runs `work` on the worker; the task completes with its result or its exception.
  template <class F>
  static Task Run(F work) {
    Task task;
    Worker::Post([task, work = std::move(work)]() mutable { task.CompleteWith(work); });
    return task;
  }

  [[nodiscard]] bool IsCompleted() const {
    std::lock_guard lock(state_->mutex);
    return state_->done;
  }
  [[nodiscard]] bool IsFaulted() const {
    std::lock_guard lock(state_->mutex);
    return state_->done && state_->error;
  }
  void Wait() const {
    if (!IsCompleted()) Worker::RunPosted();  // without a worker thread, the waiter runs the jobs
    std::unique_lock lock(state_->mutex);
    state_->completed.wait(lock, [this] { return state_->done; });
  }
  // Waits; null unless the task is faulted.
  [[nodiscard]] std::exception_ptr Exception() const {
    Wait();
    return state_->error;
  }
  // Waits, then returns the result or throws the task's exception.
  Value Result() const {
    Wait();
    if (state_->error) std::rethrow_exception(state_->error);
    return *state_->value;
  }

  // `next` is called with this task once it is complete; the returned task completes with
  // what `next` returns or throws.
  template <class F>
  auto ContinueWith(F next) const {
    using R = std::invoke_result_t<F&, const Task&>;
    Task<R> result;
    OnCompleted([self = *this, result, next = std::move(next)]() mutable {
      result.CompleteWith([&] { return next(self); });
    });
    return result;
  }

 private:
  template <class>
  friend class Task;

  struct State {
    std::mutex mutex;
    std::condition_variable completed;
    bool done = false;
    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
  };

  void OnCompleted(std::function<void()> job) const {
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->done) {
        state_->continuations.push_back(std::move(job));
        return;
      }
    }
    Worker::Post(std::move(job));
  }

  template <class F>
  void CompleteWith(F&& work) {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        Finish(std::monostate{}, nullptr);
      } else {
        Finish(work(), nullptr);
      }
    } catch (...) {
      Finish(std::nullopt, std::current_exception());
    }
  }

  void Finish(std::optional<Value> value, std::exception_ptr error) {
    std::vector<std::function<void()>> continuations;
    {
      std::lock_guard lock(state_->mutex);
      state_->value = std::move(value);
      state_->error = error;
      state_->done = true;
      continuations.swap(state_->continuations);
    }
    state_->completed.notify_all();
    for (auto& job : continuations)
      Worker::Post(std::move(job));
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sw::analytics
