// A list of handlers an SDK object raises, in the order they were added. Raising works on a
// copy of the list, so a handler may add or remove handlers (or drop the object) safely.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sw::sdk {

template <class... Args>
class Notifier {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }

  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }

  void Raise(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [id, handler] : snapshot)
      if (handler) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace sw::sdk
