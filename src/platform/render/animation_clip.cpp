/*
 * Samples curves and finds a clip's length; both rely on each curve's keys being in time order.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>

namespace sw {

Vector3 AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The checks above leave a time strictly between the first and last key, so next has a key
  // before it. Keys at 0 and 0.2 sampled at 0.05 blend a quarter of the way.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  return span > 0 ? Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

float AnimationClip::length() const {
  if (length_ > 0) return length_;
  float last = 0;
  for (const AnimationCurve& c : curves_)
    if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
  // Events count as well, so one after the last key extends an unset length.
  for (const AnimationEvent& e : events_)
    last = std::max(last, e.time);
  return last;
}

}  // namespace sw
