// Class-wide events: ordered (target, operation) registrations. Removing takes away the most
// recent matching registration; raising works on the list as it was when raising began, so a
// handler may add or remove handlers safely.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/engine/object.h"

namespace sw {

template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* target, void (T::*method)(Args...)) {
    Handler h{
        Key::Of(target, method), {}, [target, method](Args... a) { (target->*method)(a...); }};
    if constexpr (std::is_base_of_v<Object, T>) h.life = target->liveness();
    Modify([&](auto& list) { list.push_back(std::move(h)); });
  }
  template <class T>
  void Remove(T* target, void (T::*method)(Args...)) {
    RemoveKey(Key::Of(target, method));
  }
  void Add(void (*fn)(Args...)) {
    Modify([&](auto& list) { list.push_back(Handler{Key::Of(fn), {}, fn}); });
  }
  void Remove(void (*fn)(Args...)) { RemoveKey(Key::Of(fn)); }

  // Calls every handler in the order added; handlers whose target object died are skipped.
  void Raise(Args... args) const {
    auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& h : *snapshot)
      if (!h.life || h.life->alive) h.call(args...);
  }
  [[nodiscard]] size_t size() const { return handlers_ ? handlers_->size() : 0; }
  void Clear() { handlers_.reset(); }

 private:
  struct Key {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 32> method{};
    template <class T, class M>
    [[nodiscard]] static Key Of(T* t, M m) {
      static_assert(sizeof(M) <= 32);
      Key k{t, typeid(M), {}};
      std::memcpy(k.method.data(), &m, sizeof(M));
      return k;
    }
    template <class F>
    [[nodiscard]] static Key Of(F* fn) {
      return Of(static_cast<void*>(nullptr), fn);
    }
    bool operator==(const Key&) const = default;
  };
  struct Handler {
    Key key;
    std::shared_ptr<detail::Liveness> life;
    std::function<void(Args...)> call;
  };
  using List = std::vector<Handler>;

  template <class F>
  void Modify(F&& change) {
    auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    change(*next);
    handlers_ = std::move(next);
  }
  void RemoveKey(const Key& key) {
    if (!handlers_) return;
    Modify([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->key == key) {
          list.erase(std::next(it).base());
          return;
        }
      }
    });
  }

  std::shared_ptr<const List> handlers_;
};

}  // namespace sw
