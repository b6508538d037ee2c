// What the engine knows of a component's concrete class, stamped on each component when it is
// attached: a dense tag that type look-ups answer from a table (one dynamic_cast per class and
// looked-up type, not one per look-up), and which per-frame hooks the class overrides (the
// frame loops visit only the components that have work in them).
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace sw {

class Component;

namespace detail {
uint32_t NextComponentTag();

// True while T's name for the hook is still the base's public no-op.
template <class T>
concept InheritsOnFrame = std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
template <class T>
concept InheritsOnPhysicsStep = std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
}  // namespace detail

// A hook counts as overridden unless T's name for it is still the base's public no-op: one that
// T declares privately counts too (a needless visit costs a little, a skipped one is a fault).
struct ComponentKind {
  uint32_t tag = 0;
  bool hasFrame = true;
  bool hasPhysicsStep = true;

  template <class T>
  [[nodiscard]] static const ComponentKind& Of() {
    static const ComponentKind kind{detail::NextComponentTag(), !detail::InheritsOnFrame<T>,
                                    !detail::InheritsOnPhysicsStep<T>};
    return kind;
  }
};

// Per looked-up type T: for each kind's tag, whether such components are T's (0 not yet known).
// Of a fixed size, so that no look-up allocates (a class met first in play would otherwise grow
// every table it is looked up in); the rare kinds past its end are answered by a dynamic_cast.
template <class T>
struct KindAnswers {
  static inline std::array<int8_t, 256> table{};
};

}  // namespace sw
