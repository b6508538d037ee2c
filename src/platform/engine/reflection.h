// The reflection table: a component, asset or record type describes its editor-set fields and
// callable methods once, and the table serves loading, cloning, call-by-name and hooks.
//
//   template <class Info> static void Describe(Info& t) {
//     t.Field("capacity", &Bridge::capacity, {1, 1000});  // a range: data outside is refused
//     t.Method("Open", &Bridge::Open);
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/component_kind.h"
#include "platform/engine/object.h"

namespace sw {

class LoadContext;

// Original object -> its clone, for pointing references inside a cloned tree at the clone.
// A flat list, sorted on the first look-up after additions: the engine keeps one and clears it,
// so cloning in play needs no heap once it has held the largest tree.
class CloneMap {
 public:
  void Add(const Object* original, Object* clone);
  [[nodiscard]] Object* Find(const Object* original) const;
  void Clear() {
    pairs_.clear();
    sorted_ = true;
  }

 private:
  struct Pair {
    const Object* original;
    Object* clone;
    size_t order;  // of addition: of two for one original, the later one counts
  };
  mutable std::vector<Pair> pairs_;
  mutable bool sorted_ = true;
};

// One described field. `self` is a pointer to the most derived object (or record).
struct FieldDesc {
  std::string name;
  std::function<void(void* self, const nlohmann::json&, LoadContext&)> load;
  std::function<void(void* self, const void* original)> copy;
  std::function<void(void* self, const CloneMap&)> remap;
};

// The one constant argument an editor-bound action may pass to its method (a button bound to
// OpenScene("Garage")); monostate for methods without a parameter.
using MethodArgument = std::variant<std::monostate, int, float, bool, std::string>;

// A callable method: without a parameter, or with one of the MethodArgument kinds.
struct MethodDesc {
  std::string name;
  size_t argumentKind = 0;  // the MethodArgument alternative it takes; 0: none
  std::function<void(void* self, const MethodArgument& argument)> call;
};

// "no argument", "an integer", "a number", "true or false", "a string".
std::string ArgumentKindName(size_t kind);

struct TypeDesc {
  std::string name;
  std::type_index type = typeid(void);
  bool isComponent = false;
  const ComponentKind* kind = nullptr;  // components only
  std::function<std::unique_ptr<Object>()> create;
  std::function<void*(Object&)> self;
  std::vector<FieldDesc> fields;
  std::vector<MethodDesc> methods;

  [[nodiscard]] const FieldDesc* FindField(std::string_view n) const;
  [[nodiscard]] const MethodDesc* FindMethod(std::string_view n) const;
  // Copies every described field of `original` into `clone` (same type).
  void CopyFields(Object& clone, const Object& original) const;
  void RemapFields(Object& clone, const CloneMap& map) const;
};

class TypeRegistry {
 public:
  [[nodiscard]] static const TypeDesc* Find(std::string_view name);
  [[nodiscard]] static const TypeDesc* Find(std::type_index type);
  [[nodiscard]] static const TypeDesc* Of(const Object& object) { return Find(typeid(object)); }
  // Registering the same name twice keeps the first (rooms may register shared types).
  static void Add(TypeDesc desc);
};

// Calls a described method by name on `object`; false when its type has no such method or the
// method takes another kind of argument.
bool CallMethod(Object& object, std::string_view method, const MethodArgument& argument = {});

// How each field type is read from data and remapped in clones; specialised in codecs.h.
template <class M, class Enable = void>
struct Codec;

// The values a number field may take in data, both ends included: what a level can use, so that
// content asking for a billion tiles or no cars is refused by name instead of eating the memory
// or leaving a level no one can finish.
struct FieldRange {
  double min;
  double max;
};

namespace detail {
// Fails naming the range when `value` lies outside it.
void CheckRange(double value, const FieldRange& range, LoadContext& ctx);

// A field of T kept in the member that `reach` finds: T's own (reach: the member pointer) or one
// of a part of T. `reach` takes a T* or a const T* and gives the member as a reference.
template <class T, class M, class Reach>
FieldDesc MemberField(const char* name, Reach reach) {
  FieldDesc f;
  f.name = name;
  f.load = [reach](void* self, const nlohmann::json& j, LoadContext& ctx) {
    Codec<M>::Load(reach(static_cast<T*>(self)), j, ctx);
  };
  f.copy = [reach](void* self, const void* original) {
    reach(static_cast<T*>(self)) = reach(static_cast<const T*>(original));
  };
  f.remap = [reach](void* self, const CloneMap& map) {
    Codec<M>::Remap(reach(static_cast<T*>(self)), map);
  };
  return f;
}

// A number field whose data must lie in `range`.
template <class T, class M, class Reach>
FieldDesc RangedMemberField(const char* name, Reach reach, FieldRange range) {
  static_assert(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>, "a range bounds a number");
  FieldDesc f = MemberField<T, M>(name, reach);
  f.load = [reach, range](void* self, const nlohmann::json& j, LoadContext& ctx) {
    M value{};
    Codec<M>::Load(value, j, ctx);
    CheckRange(static_cast<double>(value), range, ctx);
    reach(static_cast<T*>(self)) = value;
  };
  return f;
}

// A field read with `get(const O&)` and written with `set(O&, value)` on the object O that
// `reach` finds in T, for state whose data form differs from how the object keeps it.
template <class T, class Reach, class Get, class Set>
FieldDesc AccessorField(const char* name, Reach reach, Get get, Set set) {
  using O = std::remove_cvref_t<decltype(reach(static_cast<T*>(nullptr)))>;
  using V = std::remove_cvref_t<std::invoke_result_t<Get, const O&>>;
  FieldDesc f;
  f.name = name;
  f.load = [reach, set](void* self, const nlohmann::json& j, LoadContext& ctx) {
    V value{};
    Codec<V>::Load(value, j, ctx);
    set(reach(static_cast<T*>(self)), std::move(value));
  };
  f.copy = [reach, get, set](void* self, const void* original) {
    set(reach(static_cast<T*>(self)), get(reach(static_cast<const T*>(original))));
  };
  f.remap = [reach, get, set](void* self, const CloneMap& map) {
    V value = get(reach(static_cast<T*>(self)));
    Codec<V>::Remap(value, map);
    set(reach(static_cast<T*>(self)), std::move(value));
  };
  return f;
}
}  // namespace detail

// The fields a part of T describes: a member object P of T (or of a base) with a Describe of its
// own. Its fields load, copy and remap as T's, under the names the part gives them, so a class
// can keep a concern in a part without changing its data.
template <class T, class P>
class PartFields {
 public:
  PartFields(std::vector<FieldDesc>& fields, P T::*part) : fields_(fields), part_(part) {}

  template <class C, class M>
  PartFields& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, P>, "a field of the part or a base");
    fields_.push_back(detail::MemberField<T, M>(
        name, [ part = part_, member ](auto* self) -> auto& { return (self->*part).*member; }));
    return *this;
  }
  template <class Get, class Set>
  PartFields& Field(const char* name, Get get, Set set) {
    fields_.push_back(detail::AccessorField<T>(
        name, [part = part_](auto* self) -> auto& { return self->*part; }, get, set));
    return *this;
  }

 private:
  std::vector<FieldDesc>& fields_;
  P T::*part_;
};

// Collects the described fields and methods of T (also its bases' members).
template <class T>
class Fields {
 public:
  explicit Fields(std::vector<FieldDesc>& fields, std::vector<MethodDesc>* methods = nullptr)
      : fields_(fields), methods_(methods) {}

  template <class C, class M>
  Fields& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "a field of the described type or a base");
    fields_.push_back(detail::MemberField<T, M>(
        name, [member](auto* self) -> auto& { return self->*member; }));
    return *this;
  }
  // A number field whose data must lie in `range`: t.Field("capacity", &Bridge::capacity, {1,
  // 200}).
  template <class C, class M>
  Fields& Field(const char* name, M C::*member, FieldRange range) {
    static_assert(std::is_base_of_v<C, T>, "a field of the described type or a base");
    fields_.push_back(detail::RangedMemberField<T, M>(
        name, [member](auto* self) -> auto& { return self->*member; }, range));
    return *this;
  }
  // A field through accessors: `get(const T&)` reads it, `set(T&, value)` writes it.
  template <class Get, class Set>
  Fields& Field(const char* name, Get get, Set set) {
    fields_.push_back(detail::AccessorField<T>(
        name, [](auto* self) -> auto& { return *self; }, get, set));
    return *this;
  }
  // The fields of `part`, as its own Describe lists them.
  template <class C, class P>
  Fields& Part(P C::*part) {
    static_assert(std::is_base_of_v<C, T>, "a part of the described type or a base");
    PartFields<T, P> fields(fields_, part);
    P::Describe(fields);
    return *this;
  }
  template <class C>
  Fields& Method(const char* name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>, "a method of the described type or a base");
    if (methods_)
      methods_->push_back({name, 0, [method](void* self, const MethodArgument&) {
                             (static_cast<T*>(self)->*method)();
                           }});
    return *this;
  }
  // A method with one parameter: int, float, bool or a string (by value or const reference).
  template <class C, class A>
  Fields& Method(const char* name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>, "a method of the described type or a base");
    using Arg = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, bool> || std::is_same_v<Arg, std::string>,
                  "a bound method takes no argument or one int, float, bool or string");
    if (methods_)
      methods_->push_back({name, MethodArgument(std::in_place_type<Arg>).index(),
                           [method](void* self, const MethodArgument& argument) {
                             (static_cast<T*>(self)->*method)(std::get<Arg>(argument));
                           }});
    return *this;
  }

 private:
  std::vector<FieldDesc>& fields_;
  std::vector<MethodDesc>* methods_;
};

template <class T>
concept Described = requires(Fields<T>& f) {
  T::Describe(f);
};

template <class T>
TypeDesc DescribeType(const char* name, bool isComponent) {
  TypeDesc d;
  d.name = name;
  d.type = typeid(T);
  d.isComponent = isComponent;
  d.create = [] { return std::make_unique<T>(); };
  d.self = [](Object& o) -> void* { return static_cast<T*>(&o); };
  Fields<T> fields(d.fields, &d.methods);
  if constexpr (Described<T>) T::Describe(fields);
  return d;
}

class Component;
class Asset;

template <class T>
void RegisterComponent(const char* name) {
  static_assert(std::is_base_of_v<Component, T>);
  TypeDesc d = DescribeType<T>(name, true);
  d.kind = &ComponentKind::Of<T>();
  TypeRegistry::Add(std::move(d));
}
template <class T>
void RegisterAsset(const char* name) {
  static_assert(std::is_base_of_v<Asset, T>);
  TypeRegistry::Add(DescribeType<T>(name, false));
}

// Names of an enumeration's values, for data files: specialise with
//   template <> struct EnumNames<GameColors> {
//     static constexpr std::pair<const char*, GameColors> values[] = {{"None", GameColors::None},
//     ...};
//   };
template <class E>
struct EnumNames;

}  // namespace sw
