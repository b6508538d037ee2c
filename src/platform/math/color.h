// Colours as four floats (red, green, blue, alpha), each nominally 0..1.
#pragma once

#include <algorithm>
#include <ostream>

namespace sw {

// Holds a colour as plain floats and never clamps them; only the blend factor of Lerp is limited.
// The default is opaque black.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  [[nodiscard]] static constexpr Color white() { return {1, 1, 1, 1}; }
  [[nodiscard]] static constexpr Color black() { return {0, 0, 0, 1}; }
  // Transparent black, so halfway from here to white is (0.5, 0.5, 0.5, 0.5).
  [[nodiscard]] static constexpr Color clear() { return {0, 0, 0, 0}; }
  [[nodiscard]] static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr bool operator==(const Color&) const = default;
  // Blends alpha like the other components: black to white at 0.25 gives (0.25, 0.25, 0.25, 1).
  [[nodiscard]] static Color Lerp(Color x, Color y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace sw
