#include "platform/engine/number_parse.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace sw {

#if defined(__cpp_lib_to_chars) || !defined(_LIBCPP_VERSION)
bool ParseFloat(std::string_view text, float& out) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}
#else
bool ParseFloat(std::string_view text, float& out) {
  // strtof takes more than from_chars does: leading blanks, a '+', hexadecimal.
  if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxXpP") != text.npos)
    return false;
  std::string copy(text);  // strtof needs the terminator; the game never changes the C locale
  char* end = nullptr;
  errno = 0;
  float value = std::strtof(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

std::string FloatText(float value) {
  // The fewest significant digits that read back exactly; nine always do for a float.
  std::array<char, 32> buffer{};
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, static_cast<double>(value));
    float back = 0;
    if (ParseFloat(buffer.data(), back) && back == value) break;
  }
  return buffer.data();
}
#endif

}  // namespace sw
