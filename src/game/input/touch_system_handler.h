// TouchSystemHandler: a callback without arguments or result, made of a target object and one
// of its operations. TouchSystemEvent: an ordered list of such callbacks.
//
// The list is copy-on-write: adding or removing builds a new list and publishes it with a
// compare-and-exchange (under a small lock: not every standard library has an atomic
// shared_ptr), retrying when another change got there first. A published list
// is never changed in place, so a raise goes on with the handlers it started with even when one
// of them adds or removes handlers meanwhile.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/engine/object.h"

namespace stackway {

class TouchSystemHandler {
 public:
  template <class T>
  TouchSystemHandler(T* target, void (T::*method)()) : target_(target), invoke_(&Invoke<T>) {
    static_assert(sizeof(method) <= sizeof(MethodBytes));
    std::memcpy(method_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<sw::Object, T>) life_ = target->liveness();
  }

  // False once its target object has been destroyed; such a handler does nothing.
  bool alive() const { return !life_ || life_->alive; }
  void operator()() const {
    if (alive()) invoke_(target_, method_);
  }

  // Same target and same operation.
  bool operator==(const TouchSystemHandler& other) const {
    return target_ == other.target_ && invoke_ == other.invoke_ && method_ == other.method_;
  }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class T>
  static void Invoke(void* target, const MethodBytes& bytes) {
    void (T::*method)();
    std::memcpy(&method, bytes.data(), sizeof(method));
    (static_cast<T*>(target)->*method)();
  }

  void* target_;
  void (*invoke_)(void*, const MethodBytes&);  // one per target type
  MethodBytes method_{};
  std::shared_ptr<sw::detail::Liveness> life_;
};

class TouchSystemEvent {
 public:
  // A handler added twice is called twice.
  void Add(const TouchSystemHandler& handler);
  // Takes away the most recently added registration equal to `handler`; nothing when none is.
  void Remove(const TouchSystemHandler& handler);

  template <class T>
  void Add(T* target, void (T::*method)()) {
    Add(TouchSystemHandler(target, method));
  }
  template <class T>
  void Remove(T* target, void (T::*method)()) {
    Remove(TouchSystemHandler(target, method));
  }

  // Calls the handlers one after another in the order they were added.
  void Raise() const;
  size_t size() const;

 private:
  using List = std::vector<TouchSystemHandler>;

  // `change` edits a copy of the current list (without the handlers of destroyed objects) and
  // returns false when there is nothing to change.
  template <class Change>
  void Publish(Change change);

  std::shared_ptr<const List> Load() const;
  // Publishes `next` when the list is still `expected`; else reads the list into `expected`.
  bool CompareExchange(std::shared_ptr<const List>& expected, std::shared_ptr<const List> next);

  mutable std::mutex mutex_;
  std::shared_ptr<const List> slot_;
};

}  // namespace stackway
