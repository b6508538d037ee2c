// Easing curves: map the linear progress t in [0, 1] of a tween to the eased progress.
#pragma once

#include <cstdint>

namespace sw {

// The usual families, each in, out and in-out; out-quad is the default of every tween.
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Eased progress for t in [0, 1]; every curve maps 0 to 0 and 1 to 1. Back and elastic curves
// overshoot in between.
float Evaluate(Ease ease, float t);

// The same, with the default out-quad and its quadratic and linear kin inlined: most tweens keep
// one of them, and a tween loop meets them mixed.
inline float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    default:
      return Evaluate(ease, t);
  }
}

}  // namespace sw
