/*
 * Keeps the process-wide table of described types and the operations that run on it: look-up by
 * name or type, field copying, and calls by method name. Cloning uses it in two passes: CopyFields
 * duplicates the values, then RemapFields uses a filled CloneMap to redirect references.
 */
#include "platform/engine/reflection.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "platform/engine/load_context.h"

namespace sw {
namespace {

// byType points at the values inside byName, which works because std::map never moves its nodes on
// insertion.
struct Registry {
  std::map<std::string, TypeDesc, std::less<>> byName;
  std::map<std::type_index, const TypeDesc*> byType;
};

Registry& Types() {
  static Registry r;
  return r;
}

}  // namespace

// Additions in rising address order keep the list sorted, so Find can skip the sort.
void CloneMap::Add(const Object* original, Object* clone) {
  if (!pairs_.empty() && !std::less<const Object*>{}(pairs_.back().original, original))
    sorted_ = false;
  pairs_.push_back({original, clone, pairs_.size()});
}

// SIZE_MAX sorts the probe behind each real pair of the same original. If one was added with
// orders 0 and 3, the search stops after 3 and the step back yields the later clone.
Object* CloneMap::Find(const Object* original) const {
  auto before = [](const Pair& a, const Pair& b) {
    if (a.original != b.original) return std::less<const Object*>{}(a.original, b.original);
    return a.order < b.order;
  };
  if (!sorted_) {
    std::sort(pairs_.begin(), pairs_.end(), before);
    sorted_ = true;
  }
  // The last pair for `original`: the one just before the first that would follow them all.
  auto it =
      std::upper_bound(pairs_.begin(), pairs_.end(), Pair{original, nullptr, SIZE_MAX}, before);
  if (it == pairs_.begin() || std::prev(it)->original != original) return nullptr;
  return std::prev(it)->clone;
}

const FieldDesc* TypeDesc::FindField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodDesc* TypeDesc::FindMethod(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

// The const_cast is there because `self` takes a mutable Object; the original is then read through
// a const pointer.
void TypeDesc::CopyFields(Object& clone, const Object& original) const {
  void* dst = self(clone);
  const void* src = self(const_cast<Object&>(original));
  for (const auto& f : fields)
    f.copy(dst, src);
}

void TypeDesc::RemapFields(Object& clone, const CloneMap& map) const {
  void* dst = self(clone);
  for (const auto& f : fields)
    f.remap(dst, map);
}

const TypeDesc* TypeRegistry::Find(std::string_view name) {
  auto& r = Types();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}

const TypeDesc* TypeRegistry::Find(std::type_index type) {
  auto& r = Types();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

// A known name or a known type is enough to drop the description. The type is saved first, since
// `desc` is moved from before byType needs it.
void TypeRegistry::Add(TypeDesc desc) {
  auto& r = Types();
  if (r.byName.count(desc.name) || r.byType.count(desc.type)) return;
  std::string name = desc.name;
  std::type_index type = desc.type;
  auto [it, inserted] = r.byName.emplace(name, std::move(desc));
  r.byType.emplace(type, &it->second);
}

namespace detail {
void CheckRange(double value, const FieldRange& range, LoadContext& ctx) {
  if (value < range.min || value > range.max)
    ctx.Fail(fmt::format("expected a value from {} to {}, got {}", range.min, range.max, value));
}
}  // namespace detail

// The names follow the order of MethodArgument's alternatives, so index 2, float, gives "a
// number".
std::string ArgumentKindName(size_t kind) {
  static const char* const names[] = {"no argument", "an integer", "a number", "true or false",
                                      "a string"};
  return kind < std::size(names) ? names[kind] : "an unknown argument";
}

// Kinds must match exactly: an int (1) for a float method (2) returns false, where std::get in the
// call would throw.
bool CallMethod(Object& object, std::string_view method, const MethodArgument& argument) {
  const TypeDesc* desc = TypeRegistry::Of(object);
  if (!desc) return false;
  const MethodDesc* m = desc->FindMethod(method);
  if (!m || m->argumentKind != argument.index()) return false;
  m->call(desc->self(object), argument);
  return true;
}

}  // namespace sw
