// Events whose connections clean up after themselves.
//
// Event<Owner, Args...>: anyone connects to it, only Owner raises it (raising is private and
// Owner is a friend), so an event may sit where its listeners find it (a scene's context) while
// its one raiser stays clear in its type.
//
// Connect hands out a Connection, which disconnects when it is destroyed or moved over; keep it
// as a member of the listener and there is nothing to remove by hand. A connection may outlive
// its event. A handler is a member function of an object or a plain function.
//
// Raising calls the handlers connected when the raise began, in the order they connected: one
// connected meanwhile waits for the next raise, one disconnected meanwhile is not called. A
// handler whose target object (an engine Object) has been destroyed is never called. Raising
// allocates nothing; connecting does. Events belong to one thread, as the engine does.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/object.h"

namespace sw {

namespace detail {

// What a connection knows of its event, whatever the event's arguments.
class EventCore {
 public:
  virtual ~EventCore() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
  [[nodiscard]] virtual bool Connected(std::uint64_t id) const = 0;
};

template <class... Args>
class EventSlots final : public EventCore {
 public:
  using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Slot {
    std::uint64_t id = 0;  // 0 once disconnected
    void* target = nullptr;
    void (*call)(void* target, const Bytes& function, Args... args) = nullptr;
    Bytes function{};
    std::shared_ptr<Liveness> life;  // empty when the target is no engine object
  };

  std::uint64_t Add(Slot slot) {
    slot.id = ++lastId_;
    slots_.push_back(std::move(slot));
    return slots_.back().id;
  }

  void Disconnect(std::uint64_t id) override {
    for (Slot& s : slots_) {
      if (s.id != id) continue;
      s.id = 0;
      s.life.reset();
      if (raising_ == 0) CloseUp();
      return;
    }
  }

  [[nodiscard]] bool Connected(std::uint64_t id) const override {
    for (const Slot& s : slots_)
      if (s.id == id) return true;
    return false;
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = slots_.size();  // handlers connected meanwhile wait
    for (size_t i = 0; i < count; ++i) {
      const Slot& s = slots_[i];
      if (s.id == 0 || (s.life && !s.life->alive)) continue;
      // Copied out: the handler may connect, which may move the slots.
      void* target = s.target;
      const auto call = s.call;
      const Bytes function = s.function;
      call(target, function, args...);
    }
    if (--raising_ == 0) CloseUp();
  }

  [[nodiscard]] size_t size() const {
    size_t n = 0;
    for (const Slot& s : slots_)
      if (s.id != 0) ++n;
    return n;
  }

 private:
  void CloseUp() {
    std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
  }

  std::vector<Slot> slots_;
  std::uint64_t lastId_ = 0;
  int raising_ = 0;  // raises under way (a handler may raise again)
};

}  // namespace detail

// A handler's link to its event: disconnects when destroyed. Empty when default-made or moved
// from.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> event, std::uint64_t id)
      : event_(std::move(event)), id_(id) {}
  Connection(Connection&& other) noexcept : event_(std::move(other.event_)), id_(other.id_) {
    other.id_ = 0;
  }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      event_ = std::move(other.event_);
      id_ = other.id_;
      other.id_ = 0;
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto event = event_.lock()) event->Disconnect(id_);
    event_.reset();
    id_ = 0;
  }
  // Its handler is still connected to a live event.
  [[nodiscard]] bool connected() const {
    auto event = event_.lock();
    return event && event->Connected(id_);
  }

 private:
  std::weak_ptr<detail::EventCore> event_;
  std::uint64_t id_ = 0;
};

template <class Owner, class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class T>
  [[nodiscard]] Connection Connect(T* target, void (T::*method)(Args...)) {
    using Method = void (T::*)(Args...);
    static_assert(sizeof(Method) <= sizeof(Bytes));
    Slot slot;
    slot.target = target;
    std::memcpy(slot.function.data(), &method, sizeof(Method));
    slot.call = [](void* t, const Bytes& bytes, Args... args) {
      Method m;
      std::memcpy(&m, bytes.data(), sizeof(Method));
      (static_cast<T*>(t)->*m)(args...);
    };
    if constexpr (std::is_base_of_v<Object, T>) slot.life = target->liveness();
    return Add(std::move(slot));
  }

  [[nodiscard]] Connection Connect(void (*function)(Args...)) {
    using Function = void (*)(Args...);
    Slot slot;
    std::memcpy(slot.function.data(), &function, sizeof(Function));
    slot.call = [](void*, const Bytes& bytes, Args... args) {
      Function f;
      std::memcpy(&f, bytes.data(), sizeof(Function));
      f(args...);
    };
    return Add(std::move(slot));
  }

  // Handlers connected now (those of destroyed objects included until they disconnect).
  [[nodiscard]] size_t size() const { return slots_ ? slots_->size() : 0; }

 private:
  friend Owner;
  using Slots = detail::EventSlots<Args...>;
  using Slot = typename Slots::Slot;
  using Bytes = typename Slots::Bytes;

  void Raise(Args... args) const {
    if (!slots_) return;
    // Held for the raise: a handler may end the event's owner.
    std::shared_ptr<Slots> slots = slots_;
    slots->Raise(args...);
  }

  Connection Add(Slot slot) {
    if (!slots_) slots_ = std::make_shared<Slots>();
    std::uint64_t id = slots_->Add(std::move(slot));
    return Connection(slots_, id);
  }

  std::shared_ptr<Slots> slots_;
};

}  // namespace sw
