#include "platform/engine/scene_services.h"

#include <algorithm>
#include <atomic>

namespace sw {

size_t SceneServices::NextPlace() {
  static std::atomic<size_t> next{0};
  return next++;
}

void SceneServices::Clear() {
  // Each leaves its place before it is destroyed: a destructor that asks for one again finds it
  // gone (and what it makes is cleared in turn).
  while (true) {
    auto last = std::max_element(held_.begin(), held_.end(),
                                 [](const Held& a, const Held& b) { return a.made < b.made; });
    if (last == held_.end() || !last->object) break;
    std::unique_ptr<Base> going = std::move(last->object);
    last->made = 0;
    going.reset();
  }
  made_ = 0;
}

}  // namespace sw
