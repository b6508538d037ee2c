/*
 * Implements the handler list as immutable snapshots: Add and Remove go through Publish, which
 * edits a copy and swaps it in, while Raise and size work on whatever snapshot Load returns. The
 * mutex guards only the pointer, never a handler call, so a handler may itself add or remove.
 */
#include "game/input/touch_system_handler.h"

#include <algorithm>
#include <iterator>

namespace stackway {

std::shared_ptr<const TouchSystemEvent::List> TouchSystemEvent::Load() const {
  std::lock_guard lock(mutex_);
  return slot_;
}

bool TouchSystemEvent::CompareExchange(std::shared_ptr<const List>& expected,
                                       std::shared_ptr<const List> next) {
  std::lock_guard lock(mutex_);
  // Compares list identity, not contents. The caller's `expected` keeps the old list alive, so a
  // new list cannot reuse its address and pass for it.
  if (slot_ != expected) {
    expected = slot_;
    return false;
  }
  slot_ = std::move(next);
  return true;
}

template <class Change>
void TouchSystemEvent::Publish(Change change) {
  std::shared_ptr<const List> current = Load();
  std::shared_ptr<const List> next;
  do {
    auto copy = std::make_shared<List>();
    if (current)
      std::copy_if(current->begin(), current->end(), std::back_inserter(*copy),
                   [](const TouchSystemHandler& h) { return h.alive(); });
    // `change` runs again on a fresh copy after each lost exchange, so it must have no effect
    // beyond the list it is given.
    if (!change(*copy)) return;
    next = std::move(copy);
  } while (!CompareExchange(current, next));
}

void TouchSystemEvent::Add(const TouchSystemHandler& handler) {
  Publish([&](List& list) {
    list.push_back(handler);
    return true;
  });
}

void TouchSystemEvent::Remove(const TouchSystemHandler& handler) {
  Publish([&](List& list) {
    auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last == list.rend()) return false;
    // Converts the reverse iterator to a forward one at the same element: removing A from [A, B,
    // A] erases index 2 and leaves [A, B].
    list.erase(std::next(last).base());
    return true;
  });
}

void TouchSystemEvent::Raise() const {
  // Held for the whole raise: changes made by the handlers publish new lists beside it.
  const std::shared_ptr<const List> handlers = Load();
  if (!handlers) return;
  // A handler removed during the raise is still called, unless its target has been destroyed.
  for (const TouchSystemHandler& h : *handlers)
    h();
}

size_t TouchSystemEvent::size() const {
  const std::shared_ptr<const List> handlers = Load();
  return handlers ? handlers->size() : 0;
}

}  // namespace stackway
