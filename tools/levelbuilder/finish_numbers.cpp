#include "finish_numbers.h"

#include <stdexcept>

#include "engine_components.h"

namespace levelbuilder::finish {
namespace {

constexpr double kDigitHeight = 4;
constexpr double kDigitWidth = 2.4;
constexpr double kStroke = 0.7;
constexpr double kGap = 0.6;      // between characters
constexpr double kCrossSize = 2;  // the "x", as tall as the lower half of a digit and a bit
constexpr double kMargin = 0.6;   // plate around the text
constexpr double kDepth = 0.15;   // how far strokes stand out of the plate

Node Box(const std::string& name, V3 at, V3 size, const std::string& material, V3 rotation = {}) {
  Node n(name);
  n.At(at).Rot(rotation).Scale(size).Add(MeshRenderer("Box", material));
  return n;
}

// The strokes of one digit centred at x.
void AddDigit(Node& sign, int digit, double x) {
  const double h = kDigitHeight, w = kDigitWidth, t = kStroke;
  struct Stroke {
    char id;
    V3 at, size;
  };
  const Stroke strokes[] = {
      {'a', {0, h / 2 - t / 2, 0}, {w, t, 1}},
      {'b', {w / 2 - t / 2, h / 4, 0}, {t, h / 2, 1}},
      {'c', {w / 2 - t / 2, -h / 4, 0}, {t, h / 2, 1}},
      {'d', {0, -h / 2 + t / 2, 0}, {w, t, 1}},
      {'e', {-w / 2 + t / 2, -h / 4, 0}, {t, h / 2, 1}},
      {'f', {-w / 2 + t / 2, h / 4, 0}, {t, h / 2, 1}},
      {'g', {0, 0, 0}, {w, t, 1}},
  };
  std::string lit = LitSegments(digit);
  for (const Stroke& s : strokes)
    if (lit.find(s.id) != std::string::npos)
      sign.Child(Box(std::string("Digit") + std::to_string(digit) + s.id,
                     {x + s.at.x, s.at.y, -kDepth / 2}, {s.size.x, s.size.y, kDepth},
                     "MultiplierGlow"));
}

}  // namespace

std::string LitSegments(int digit) {
  static const char* const kLit[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                     "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  if (digit < 0 || digit > 9) throw std::out_of_range("LitSegments: not a digit");
  return kLit[digit];
}

Node NumberSign(int value) {
  std::string digits = std::to_string(value);
  double width = kCrossSize + digits.size() * (kGap + kDigitWidth);
  Node sign("Number");
  sign.Add(Animation("MultiplierBounce", false));
  sign.Child(Box("Plate", {0, 0, kDepth / 2},
                 {width + 2 * kMargin, kDigitHeight + 2 * kMargin, kDepth}, "MultiplierPlate"));
  double x = -width / 2;
  // The "x" sits low, as a multiplication sign before the number.
  for (double angle : {45.0, -45.0})
    sign.Child(Box("Cross", {x + kCrossSize / 2, -kDigitHeight / 2 + kCrossSize / 2, -kDepth / 2},
                   {kStroke * 0.8, kCrossSize * 1.3, kDepth}, "MultiplierGlow", {0, 0, angle}));
  x += kCrossSize + kGap;
  for (char c : digits) {
    AddDigit(sign, c - '0', x + kDigitWidth / 2);
    x += kDigitWidth + kGap;
  }
  return sign;
}

}  // namespace levelbuilder::finish
