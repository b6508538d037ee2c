#include "platform/engine/json_text.h"

#include <algorithm>

#include <fmt/format.h>

namespace sw {
namespace {

// The deepest nesting of arrays and objects in `text`; brackets inside strings do not count.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Expected<nlohmann::json> ParseJson(std::string_view text) {
  if (Nesting(text) > kMaxJsonNesting)
    return Fail(fmt::format("arrays and objects nested more than {} deep", kMaxJsonNesting));
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // malformed, or a number beyond a double's range
    return Fail(e.what());
  }
}

}  // namespace sw
