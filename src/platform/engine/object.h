// Base of every engine object (scene objects, components, assets) and the weak reference that
// tests empty once the object behind it has been destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/engine/recycled_memory.h"

namespace sw {

namespace detail {
// Shared between an object and every reference to it; cleared when the object is destroyed.
struct Liveness {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  [[nodiscard]] uint64_t instanceId() const { return id_; }
  // True once destruction took effect; references to the object then test empty.
  [[nodiscard]] bool destroyed() const { return !liveness_->alive; }

  [[nodiscard]] const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

  // Objects live in recycled memory: a clone made in play (a pickup, an effect) takes the room
  // of one destroyed before, of whatever type of about its size.
  static void* operator new(std::size_t bytes) { return recycled::Take(bytes); }
  static void operator delete(void* object, std::size_t bytes) noexcept {
    recycled::Give(object, bytes);
  }
  // Over-aligned types are rare; they take the heap's aligned blocks.
  static void* operator new(std::size_t bytes, std::align_val_t align) {
    return ::operator new(bytes, align);
  }
  // The unsized form: clang offers the global sized ones only with -fsized-deallocation.
  static void operator delete(void* object, std::align_val_t align) noexcept {
    ::operator delete(object, align);
  }

 protected:
  // Marks the object dead for every reference; memory is freed by its owner afterwards.
  void MarkDestroyed() { liveness_->alive = false; }
  friend class Engine;
  friend class GameObject;

 private:
  std::string name_;
  uint64_t id_;
  std::shared_ptr<detail::Liveness> liveness_;
};

// A weak reference to an Object (or to a derived type). Copying is cheap; an empty or dead
// reference yields nullptr from get() and false from operator bool.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit by design, references are assigned from pointers
    if (object) {
      ptr_ = object;
      life_ = static_cast<const Object*>(object)->liveness();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.get())) {}

  [[nodiscard]] T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  [[nodiscard]] T* operator->() const { return get(); }
  [[nodiscard]] T& operator*() const { return *get(); }
  [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
  // True when the reference was set to an object, alive or not.
  [[nodiscard]] bool wasSet() const { return life_ != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  // The raw target even when dead; only for identity (remapping clones), never dereferenced.
  [[nodiscard]] T* rawTarget() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Liveness> life_;
};

// The most derived type of an object.
inline std::type_index DynamicType(const Object& o) {
  return typeid(o);
}

// Live test for a raw pointer the way references do it.
[[nodiscard]] inline bool IsAlive(const Object* o) {
  return o && !o->destroyed();
}

}  // namespace sw
