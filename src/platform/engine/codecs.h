// Codecs: how each field type is read from JSON and remapped when a tree is cloned.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/hook.h"
#include "platform/engine/load_context.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace sw {

namespace detail {
std::string JsonKind(const nlohmann::json& j);
[[nodiscard]] float ReadFloat(const nlohmann::json& j, LoadContext& ctx);
void ReadFloats(const nlohmann::json& j, LoadContext& ctx, float* out, size_t n, const char* what);
// Without an alpha the colour is opaque, so "#ff0000" and [1, 0, 0] give the same red.
[[nodiscard]] Color ReadColor(const nlohmann::json& j, LoadContext& ctx);
// Picks the object, its transform or its component of type T from a resolved object.
template <class T>
T* Pick(GameObject* go, LoadContext& ctx, const std::string& where) {
  // Chosen at compile time. An asset type lands in the last branch, which lets Ref's codec compile
  // for assets and refuses the object at load time.
  if constexpr (std::is_same_v<T, GameObject>) {
    return go;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return &go->transform();
  } else if constexpr (std::is_base_of_v<Component, T>) {
    T* c = go->GetComponent<T>();
    if (!c) {
      const TypeDesc* d = TypeRegistry::Find(typeid(T));
      throw LoadError(where + ": object '" + go->name() + "' has no component '" +
                      (d ? d->name : std::string("?")) + "'");
    }
    return c;
  } else {
    (void)go;
    ctx.Fail("this field takes an asset ({\"asset\": name}), not an object");
  }
}
}  // namespace detail

// Whole numbers of any width; bool, which C++ also counts as integral, has its own codec below.
// The JSON library keeps unsigned, negative and floating numbers apart, so each is checked against
// M's range in its own type before the cast. For an 8-bit signed M, 127 and 127.0 load, while 128,
// 128.0, -129 and 1.5 fail.
template <class M>
struct Codec<M, std::enable_if_t<std::is_integral_v<M> && !std::is_same_v<M, bool>>> {
  static void Load(M& v, const nlohmann::json& j, LoadContext& ctx) {
    // Must come first: is_number_integer() is true for unsigned values too, and one beyond
    // int64_t's range would be misread in the branch below.
    if (j.is_number_unsigned()) {
      auto n = j.get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<M>::max())) ctx.Fail(TooLarge(j));
      v = static_cast<M>(n);
    } else if (j.is_number_integer()) {
      auto n = j.get<int64_t>();
      // Compared by value: with a plain < and an unsigned 64-bit M, -1 would turn into the largest
      // number and pass.
      if (std::cmp_less(n, std::numeric_limits<M>::min()) ||
          std::cmp_greater(n, std::numeric_limits<M>::max()))
        ctx.Fail(TooLarge(j));
      v = static_cast<M>(n);
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
      double d = j.get<double>();
      // Compared as doubles (max + 1 is a power of two, so exact): a cast of a double beyond
      // the type's range is undefined.
      if (d < static_cast<double>(std::numeric_limits<M>::min()) ||
          d >= static_cast<double>(std::numeric_limits<M>::max()) + 1.0)
        ctx.Fail(TooLarge(j));
      v = static_cast<M>(d);
    } else {
      ctx.Fail("expected an integer, got " + detail::JsonKind(j));
    }
  }
  static void Remap(M&, const CloneMap&) {}

 private:
  static std::string TooLarge(const nlohmann::json& j) {
    return "expected an integer from " + std::to_string(std::numeric_limits<M>::min()) + " to " +
           std::to_string(std::numeric_limits<M>::max()) + ", got " + j.dump();
  }
};

// Goes through float even for a wider M, so a double field gets only a float's precision and
// range.
template <class M>
struct Codec<M, std::enable_if_t<std::is_floating_point_v<M>>> {
  static void Load(M& v, const nlohmann::json& j, LoadContext& ctx) {
    v = static_cast<M>(detail::ReadFloat(j, ctx));
  }
  static void Remap(M&, const CloneMap&) {}
};

// Takes JSON true and false alone: 0, 1 and "true" are refused.
template <>
struct Codec<bool> {
  static void Load(bool& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + detail::JsonKind(j));
    v = j.get<bool>();
  }
  static void Remap(bool&, const CloneMap&) {}
};

template <>
struct Codec<std::string> {
  static void Load(std::string& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + detail::JsonKind(j));
    v = j.get<std::string>();
  }
  static void Remap(std::string&, const CloneMap&) {}
};

// Takes a name from EnumNames or the integer behind it; the first entry that matches wins. A
// number with no entry fails like an unknown name, so loading cannot store a value outside the
// table.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Load(E& v, const nlohmann::json& j, LoadContext& ctx) {
    for (const auto& [name, value] : EnumNames<E>::values) {
      if ((j.is_string() && j.get<std::string>() == name) ||
          (j.is_number_integer() &&
           j.get<long long>() ==
               static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)))) {
        v = value;
        return;
      }
    }
    std::string names;
    for (const auto& [name, value] : EnumNames<E>::values)
      names += std::string(" ") + name;
    ctx.Fail("expected one of" + names + ", got " + j.dump());
  }
  static void Remap(E&, const CloneMap&) {}
};

// Read straight into the members, so x, y and z must stay floats declared one after another;
// Vector2 below relies on the same.
template <>
struct Codec<Vector3> {
  static void Load(Vector3& v, const nlohmann::json& j, LoadContext& ctx) {
    detail::ReadFloats(j, ctx, &v.x, 3, "[x, y, z]");
  }
  static void Remap(Vector3&, const CloneMap&) {}
};

template <>
struct Codec<Vector2> {
  static void Load(Vector2& v, const nlohmann::json& j, LoadContext& ctx) {
    detail::ReadFloats(j, ctx, &v.x, 2, "[x, y]");
  }
  static void Remap(Vector2&, const CloneMap&) {}
};

// Files hold three Euler angles, turned into a quaternion here; a list of four numbers is refused.
template <>
struct Codec<Quaternion> {
  static void Load(Quaternion& q, const nlohmann::json& j, LoadContext& ctx) {
    Vector3 e;
    detail::ReadFloats(j, ctx, &e.x, 3, "Euler angles [x, y, z]");
    q = Quaternion::Euler(e);
  }
  static void Remap(Quaternion&, const CloneMap&) {}
};

template <>
struct Codec<Color> {
  static void Load(Color& c, const nlohmann::json& j, LoadContext& ctx) {
    c = detail::ReadColor(j, ctx);
  }
  static void Remap(Color&, const CloneMap&) {}
};

// In a file a reference is null or an object with exactly one key. Templates and assets are
// fetched during Load, but a "ref" is left to a deferred call, so its id may belong to an object
// read later; until then the field is empty.
template <class T>
struct Codec<Ref<T>> {
  static void Load(Ref<T>& r, const nlohmann::json& j, LoadContext& ctx) {
    r.reset();
    if (j.is_null()) return;
    if (!j.is_object() || j.size() != 1)
      ctx.Fail(R"(expected {"ref": id}, {"template": name}, {"asset": name} or null, got )" +
               j.dump());
    auto [key, value] = *j.items().begin();
    if (!value.is_string()) ctx.Fail("the " + key + " name must be a string");
    std::string name = value.template get<std::string>();
    std::string where = ctx.Where();
    if (key == "ref") {
      // Writes through `r` later, so the field must not move before the call runs.
      ctx.Defer([&r, name, where, &ctx] {
        r = detail::Pick<T>(ctx.ResolveRef(name, where), ctx, where);
      });
    } else if (key == "template") {
      r = detail::Pick<T>(ctx.LoadTemplate(name), ctx, where);
    } else if (key == "asset") {
      if constexpr (std::is_base_of_v<Asset, T>) {
        r = dynamic_cast<T*>(ctx.LoadAsset(name, typeid(T)));
      } else {
        ctx.Fail("this field takes an object, not an asset");
      }
    } else {
      ctx.Fail("unknown reference kind '" + key + "' (ref, template or asset)");
    }
  }
  // A target the map has no clone for is left as it is, so the copy then shares that object with
  // the original.
  static void Remap(Ref<T>& r, const CloneMap& map) {
    if (Object* clone = map.Find(r.rawTarget())) r = dynamic_cast<T*>(clone);
  }
};

// Any allocator: fields of objects cloned in play keep their lists in recycled memory.
template <class M, class A>
struct Codec<std::vector<M, A>> {
  static void Load(std::vector<M, A>& list, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list, got " + detail::JsonKind(j));
    // Sized first: deferred references write into the elements afterwards.
    list.clear();
    // After the clear each element is made anew, so old values cannot show through in records that
    // leave fields out.
    list.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::FieldScope scope(ctx, "[" + std::to_string(i) + "]");
      Codec<M>::Load(list[i], j[i], ctx);
    }
  }
  static void Remap(std::vector<M, A>& list, const CloneMap& map) {
    for (auto& e : list)
      Codec<M>::Remap(e, map);
  }
};

template <>
struct Codec<Hook> {
  static void Load(Hook& hook, const nlohmann::json& j, LoadContext& ctx);
  static void Remap(Hook& hook, const CloneMap& map) { hook.Remap(map); }
};

// Plain nested records with their own Describe table.
template <class R>
struct RecordFields {
  // Built once, on the first call, by running R's Describe, then shared by the loads and remaps of
  // that record type. The reference stays good for the rest of the run.
  [[nodiscard]] static const std::vector<FieldDesc>& Get() {
    static const std::vector<FieldDesc> fields = [] {
      std::vector<FieldDesc> f;
      Fields<R> info(f);
      R::Describe(info);
      return f;
    }();
    return fields;
  }
};

// Types derived from Object are left out: a field refers to them through Ref instead of nesting
// them.
template <class R>
struct Codec<R, std::enable_if_t<Described<R> && !std::is_base_of_v<Object, R>>> {
  // Walks the keys of the JSON, not the fields, so a field left out keeps the value the record
  // already has, while a misspelt key fails. With fields a and b, {"b": 2} changes b alone.
  static void Load(R& record, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object of fields, got " + detail::JsonKind(j));
    const auto& fields = RecordFields<R>::Get();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const FieldDesc* f = nullptr;
      for (const auto& d : fields)
        if (d.name == it.key()) f = &d;
      // Opened before the check below so that the error's path includes the unknown key.
      LoadContext::FieldScope scope(ctx, it.key());
      if (!f) ctx.Fail("unknown field");
      f->load(&record, it.value(), ctx);
    }
  }
  // Goes through the whole table, not just the fields the JSON named, since a reference may sit in
  // any of them or deeper in a nested record.
  static void Remap(R& record, const CloneMap& map) {
    for (const auto& f : RecordFields<R>::Get())
      f.remap(&record, map);
  }
};

}  // namespace sw
