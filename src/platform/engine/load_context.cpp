/*
 * Turns the loader's current position into text and throws it with the reason as a LoadError.
 */
#include "platform/engine/load_context.h"

#include <fmt/format.h>

namespace sw {

std::string LoadContext::Where() const {
  std::string w = file;
  if (!object.empty()) w += fmt::format(": object '{}'", object);
  if (!component.empty()) w += fmt::format(": component '{}'", component);
  if (!fieldPath.empty()) {
    std::string f;
    // Parts "items", "[2]", "name" give "items[2].name": an index takes no dot.
    for (const auto& p : fieldPath)
      f += (f.empty() || p[0] == '[') ? p : "." + p;
    w += fmt::format(": field '{}'", f);
  }
  return w;
}

void LoadContext::Fail(const std::string& what) const {
  throw LoadError(Where() + ": " + what);
}

}  // namespace sw
