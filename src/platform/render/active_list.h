// The components of one kind that are enabled on active objects, in the order they were
// switched on: components add themselves in OnEnabled and leave in OnDisabled (or when they die).
// Every component of the kind holds room in the list from its making to its end (Join, Quit), so
// switching one on in play never allocates. ForEach may switch components on and off as it goes
// (an animation event does): one switched off is passed over, one switched on waits for the next
// walk.
#pragma once

#include <algorithm>
#include <vector>

namespace sw {

template <class T>
class ActiveList {
 public:
  void Join() {
    ++members_;
    if (members_ > items_.capacity()) items_.reserve(std::max(members_, 2 * items_.capacity()));
  }
  void Quit(T* item) {
    Remove(item);
    --members_;
  }

  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    // Mid-walk the place is emptied and closed after the walk, so no one is skipped.
    if (walking_) {
      *it = nullptr;
    } else {
      items_.erase(it);
    }
  }
  // Outside a walk: every member switched on, none empty.
  [[nodiscard]] const std::vector<T*>& items() const { return items_; }

  template <class F>
  void ForEach(F&& f) {
    struct Walk {
      ActiveList& list;
      explicit Walk(ActiveList& l) : list(l) { list.walking_ = true; }
      ~Walk() {
        list.walking_ = false;
        std::erase(list.items_, nullptr);
      }
    } walk(*this);
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) f(*item);
  }

 private:
  std::vector<T*> items_;
  size_t members_ = 0;
  bool walking_ = false;
};

}  // namespace sw
