/*
 * Rounds numbers and prints JSON trees as text. PrintValue first tries a container on one line
 * through FlatInto; if that outgrows the room left, it opens the container and prints the children
 * two spaces deeper by the same test. Print does no rounding, so numbers have to pass through Num
 * while the tree is built.
 */
#include "json_style.h"

#include <cmath>

namespace levelbuilder {
namespace {

constexpr size_t kLineWidth = 100;

// Appends `value` on one line, with a space after every comma and colon; stops early (and
// returns false) once `out` grows past `limit`, so deep values are never flattened whole.
bool FlatInto(const Json& value, std::string& out, size_t limit) {
  if (!value.is_object() && !value.is_array()) {
    out += value.dump();
    return out.size() <= limit;
  }
  out += value.is_object() ? "{" : "[";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    if (value.is_object()) out += Json(it.key()).dump() + ": ";
    if (!FlatInto(*it, out, limit)) return false;
  }
  out += value.is_object() ? "}" : "]";
  return out.size() <= limit;
}

void PrintValue(const Json& value, int indent, std::string& out) {
  bool container = value.is_object() || value.is_array();
  std::string flat;
  // The guard keeps the unsigned subtraction from wrapping once the indent passes 100.
  size_t room = kLineWidth > static_cast<size_t>(indent) ? kLineWidth - indent : 0;
  // A failed attempt leaves a partial line in `flat`, which is dropped; `out` is still untouched
  // then.
  if (!container || value.empty() || FlatInto(value, flat, room)) {
    out += container && !value.empty() ? flat : value.dump();
    return;
  }
  std::string pad(static_cast<size_t>(indent) + 2, ' ');
  out += value.is_object() ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i) {
    out += pad;
    if (value.is_object()) out += Json(it.key()).dump() + ": ";
    PrintValue(*it, indent + 2, out);
    out += i + 1 < value.size() ? ",\n" : "\n";
  }
  out += std::string(static_cast<size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

Json Num(double value) {
  double rounded = std::round(value * 1e4) / 1e4;
  if (rounded == 0) return 0;  // no "-0"
  double whole = std::round(rounded);
  // Below 1e15 the cast fits a long long: 2.00004 rounds to 2.0 and prints as 2.
  if (rounded == whole && std::fabs(whole) < 1e15) return static_cast<long long>(whole);
  return rounded;
}

std::string Print(const Json& value) {
  std::string out;
  PrintValue(value, 0, out);
  out += "\n";
  return out;
}

}  // namespace levelbuilder
