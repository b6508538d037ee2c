/*
 * Turns JSON values into floats, colours and hook actions for the field codecs, and fails at the
 * first value that does not fit. The helpers count on LoadContext's Fail not returning: several
 * have no return after it. A hook action loads in two stages: its shape, component type, method
 * and argument are checked at once, while its target object is looked up in a deferred call, which
 * then adds the action.
 */
#include "platform/engine/codecs.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace sw {
namespace detail {

std::string JsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "a number";
  }
}

float ReadFloat(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, got " + JsonKind(j));
  // Converting a double beyond a float's range is undefined; such a value is damage anyway.
  double d = j.get<double>();
  // A negated <= also refuses NaN, which compares false with everything. 3e38 passes, 1e39 fails.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
    ctx.Fail("expected a number within a float's range (about 3.4e38), got " + j.dump());
  return static_cast<float>(d);
}

// `out` must have room for `n` floats in a row. The length must match exactly, and an element that
// fails leaves the ones before it already written.
void ReadFloats(const nlohmann::json& j, LoadContext& ctx, float* out, size_t n, const char* what) {
  if (!j.is_array() || j.size() != n) ctx.Fail(fmt::format("expected {}, got {}", what, j.dump()));
  for (size_t i = 0; i < n; ++i)
    out[i] = ReadFloat(j[i], ctx);
}

Color ReadColor(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Reads two digits from `at` as a byte scaled to 0..1: "80" is 8 * 16 + 0 = 128, so about
    // 0.502. The length is checked before the first call, so both characters exist.
    auto hex = [&](size_t at) -> float {
      auto digit = [&](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        ctx.Fail("bad hex digit in colour " + s);
      };
      return static_cast<float>(digit(s[at]) * 16 + digit(s[at + 1])) / 255.0f;
    };
    if (s.size() != 7 && s.size() != 9) ctx.Fail("expected #rrggbb or #rrggbbaa, got " + s);
    if (s[0] != '#') ctx.Fail("expected #rrggbb or #rrggbbaa, got " + s);
    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a colour [r, g, b(, a)] or \"#rrggbb\", got " + j.dump());
  Color c;
  // List components are taken as they are, neither divided by 255 nor limited to 0..1.
  c.r = ReadFloat(j[0], ctx);
  c.g = ReadFloat(j[1], ctx);
  c.b = ReadFloat(j[2], ctx);
  c.a = j.size() == 4 ? ReadFloat(j[3], ctx) : 1.0f;
  return c;
}

}  // namespace detail

namespace {

// Uses lowest(), not min(), which for a float is the smallest positive normal value and would
// refuse 0 and negative numbers.
template <class N>
bool Fits(double value) {
  return value >= std::numeric_limits<N>::lowest() && value <= std::numeric_limits<N>::max();
}

// The constant argument of one action, read as the kind its method takes.
MethodArgument ReadArgument(const nlohmann::json& action, const std::string& type,
                            const MethodDesc& method, LoadContext& ctx) {
  std::string what =
      fmt::format("{}.{} takes {}", type, method.name, ArgumentKindName(method.argumentKind));
  if (!action.contains("argument")) {
    if (method.argumentKind != 0) ctx.Fail(what + ": give it as \"argument\"");
    return {};
  }
  const nlohmann::json& j = action["argument"];
  switch (method.argumentKind) {
    case 1:
      // An integer beyond an int's range is refused like any other wrong argument.
      if (j.is_number_integer() && Fits<int>(j.get<double>())) return j.get<int>();
      break;
    case 2:
      // A float method also takes a whole number, 2 as 2.0, but the int case above refuses 2.0.
      if (j.is_number() && Fits<float>(j.get<double>())) return j.get<float>();
      break;
    case 3:
      if (j.is_boolean()) return j.get<bool>();
      break;
    case 4:
      if (j.is_string()) return j.get<std::string>();
      break;
    default:
      break;
  }
  // Reached by a value of the wrong kind or range, and by an argument given to a method of kind 0,
  // which takes none.
  ctx.Fail(what + ", got " + j.dump());
}

}  // namespace

void Codec<Hook>::Load(Hook& hook, const nlohmann::json& j, LoadContext& ctx) {
  hook = Hook();
  if (!j.is_array()) ctx.Fail("a hook is a list of {target, component, method}");
  for (size_t i = 0; i < j.size(); ++i) {
    LoadContext::FieldScope scope(ctx, fmt::format("[{}]", i));
    const auto& a = j[i];
    if (!a.is_object() || !a.contains("target") || !a.contains("component") ||
        !a.contains("method") || !a["target"].is_string() || !a["component"].is_string() ||
        !a["method"].is_string())
      ctx.Fail("an action is {\"target\": id, \"component\": type, \"method\": name}");
    std::string target = a["target"], type = a["component"], method = a["method"];
    const TypeDesc* desc = TypeRegistry::Find(type);
    if (!desc || !desc->isComponent) ctx.Fail("unknown component type '" + type + "'");
    const MethodDesc* m = desc->FindMethod(method);
    if (!m) ctx.Fail(fmt::format("{} has no method '{}'", type, method));
    MethodArgument argument = ReadArgument(a, type, *m, ctx);
    // Copied now for the messages of the deferred call, which runs after this action's field scope
    // has closed. `hook` and `ctx` are held by reference, so both must stay in place until then.
    std::string where = ctx.Where();
    ctx.Defer([&hook, &ctx, target, desc, method, argument, where] {
      GameObject* go = ctx.ResolveRef(target, where);
      for (const auto& c : go->components()) {
        // Exact type only: a component of a class derived from the named one does not match, and
        // of several the first is taken.
        if (DynamicType(*c) == desc->type) {
          hook.AddAction(*c, method, argument);
          return;
        }
      }
      throw LoadError(
          fmt::format("{}: object '{}' has no component '{}'", where, go->name(), desc->name));
    });
  }
}

}  // namespace sw
