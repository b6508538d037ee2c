// The components of one kind that are enabled on active objects, in the order they were
// switched on: components add themselves in OnEnabled and leave in OnDisabled (or when they die).
#pragma once

#include <algorithm>
#include <vector>

namespace sw {

template <class T>
class ActiveList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) { std::erase(items_, item); }
  [[nodiscard]] const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace sw
