// The builder's own small vector: doubles, so that layout arithmetic rounds once, on output.
#pragma once

#include "json_style.h"

namespace levelbuilder {

struct V3 {
  double x = 0, y = 0, z = 0;

  V3 operator+(V3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  V3 operator*(double s) const { return {x * s, y * s, z * s}; }
  bool operator==(const V3&) const = default;
};

inline Json ToJson(V3 v) {
  return Json::array({Num(v.x), Num(v.y), Num(v.z)});
}

}  // namespace levelbuilder
