/*
 * Plays keyframed clips on an object and its children, and calls methods on the object's
 * components when a clip's events come due. Enabled components sit in one shared list, which
 * AdvanceAll walks once per frame. Starting a clip poses the object at time 0; each Advance then
 * adds to an unwrapped play time, maps it into the clip, writes the curves to the transforms and
 * last fires the events passed. Curve targets are found by name each time, so nothing is cached
 * that a change in the hierarchy could make stale.
 */
#include "platform/render/animation.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/active_list.h"

namespace sw {
namespace {

ActiveList<Animation>& Animations() {
  static ActiveList<Animation> list;
  return list;
}

// The object a curve path names, from `root` down by child names; nullptr when one is missing.
Transform* Find(Transform& root, const std::string& path) {
  // An empty path names the root itself. For "Body/Arm" the first pass takes "Body" and moves
  // start to 5, the second takes "Arm" and ends the walk. Among children of the same name the
  // first wins.
  Transform* at = &root;
  size_t start = 0;
  while (at && start < path.size()) {
    size_t slash = path.find('/', start);
    std::string_view name(path.data() + start,
                          (slash == std::string::npos ? path.size() : slash) - start);
    Transform* next = nullptr;
    for (Transform* child : at->children())
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    at = next;
    start = slash == std::string::npos ? path.size() : slash + 1;
  }
  return at;
}

// Time within the clip for a play time: wrapped, bounced or held at the end.
float ClipTime(WrapMode mode, float playTime, float length) {
  // Also keeps fmod from dividing by zero, which would give NaN.
  if (length <= 0) return 0;
  switch (mode) {
    case WrapMode::Loop:
      return std::fmod(playTime, length);
    case WrapMode::PingPong: {
      float t = std::fmod(playTime, 2 * length);
      // With length 2, a play time of 3 lies on the way back and gives 2 * 2 - 3 = 1.
      return t <= length ? t : 2 * length - t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::fmin(playTime, length);
}

}  // namespace

Animation::Animation() {
  Animations().Join();
}

Animation::~Animation() {
  // Quit also takes the component off the list, so one destroyed by an event during AdvanceAll
  // leaves an empty slot, not a dangling pointer.
  Animations().Quit(this);
}

const std::vector<Animation*>& Animation::Active() {
  // During AdvanceAll this can hold null entries for components switched off in the walk.
  return Animations().items();
}

void Animation::AdvanceAll(float dt) {
  Animations().ForEach([dt](Animation& a) { a.Advance(dt); });
}

void Animation::OnEnabled() {
  Animations().Add(this);
  // Each enabling restarts the default clip, whatever was playing before. Testing clip_ first
  // avoids Play's warning on objects without one.
  if (playAutomatically_ && clip_) Play();
}

void Animation::OnDisabled() {
  // The clip and its time are kept, so without playAutomatically_ it resumes from there when
  // enabled again.
  Animations().Remove(this);
}

void Animation::Play() {
  if (AnimationClip* c = clip_.get()) {
    Start(*c);
  } else {
    Debug::LogWarning(
        fmt::format("Animation on '{}' has no default clip to play", gameObject().name()));
  }
}

bool Animation::Play(std::string_view clipName) {
  AnimationClip* c = GetClip(clipName);
  if (!c) {
    Debug::LogWarning(
        fmt::format("Animation on '{}' has no clip '{}'", gameObject().name(), clipName));
    // The clip already playing, if there is one, carries on.
    return false;
  }
  Start(*c);
  return true;
}

void Animation::Stop() {
  playing_.reset();
}

bool Animation::IsPlaying(std::string_view clipName) const {
  return playing_ && playing_->name() == clipName;
}

AnimationClip* Animation::GetClip(std::string_view clipName) const {
  if (clip_ && clip_->name() == clipName) return clip_.get();
  for (const auto& c : clips_)
    if (c && c->name() == clipName) return c.get();
  return nullptr;
}

void Animation::Start(AnimationClip& c) {
  // A missing target is reported here, once per start, because Pose skips it silently on every
  // frame. The clip plays all the same.
  for (const AnimationCurve& curve : c.curves())
    if (!Find(transform(), curve.path))
      Debug::LogWarning(
          fmt::format("Animation on '{}': clip '{}' animates '{}', which is not a child path of it",
                      gameObject().name(), c.name(), curve.path));
  playing_ = &c;
  time_ = 0;
  Pose(c, 0);
}

void Animation::Advance(float dt) {
  AnimationClip* c = playing_.get();
  if (!c || dt < 0) return;
  float from = time_, length = c->length();
  time_ += dt;
  // Only Once ends by itself. ClampForever holds the last pose but still counts as playing, and
  // its time_ goes on growing.
  bool ends = c->wrapMode() == WrapMode::Once && time_ >= length;
  if (ends) time_ = length;
  Pose(*c, ClipTime(c->wrapMode(), time_, length));
  // The pose is in place before events run, and an event may start another clip.
  if (ends) playing_.reset();
  FireEvents(*c, from, time_);
}

void Animation::Pose(const AnimationClip& c, float clipTime) const {
  for (const AnimationCurve& curve : c.curves()) {
    Transform* target = Find(transform(), curve.path);
    if (!target) continue;
    Vector3 v = curve.Evaluate(clipTime);
    switch (curve.property) {
      case AnimatedProperty::LocalPosition:
        target->localPosition(v);
        break;
      case AnimatedProperty::LocalScale:
        target->localScale(v);
        break;
      case AnimatedProperty::LocalEulerAngles:
        target->localEulerAngles(v);
        break;
    }
  }
}

void Animation::FireEvents(const AnimationClip& c, float from, float to) const {
  if (c.events().empty()) return;
  float length = c.length();
  bool repeats =
      (c.wrapMode() == WrapMode::Loop || c.wrapMode() == WrapMode::PingPong) && length > 0;
  // A ping-pong clip meets its events on the forward half of each period.
  float period = c.wrapMode() == WrapMode::PingPong ? 2 * length : length;
  // A long step can span several cycles. With a loop of length 2 and a step from 1.5 to 4.5,
  // cycles 0 to 2 are tried, and an event at 0.5 is met at 2.5 and 4.5.
  float firstCycle = repeats ? std::floor(from / period) : 0;
  float lastCycle = repeats ? std::floor(to / period) : 0;
  for (float cycle = firstCycle; cycle <= lastCycle; ++cycle)
    for (const AnimationEvent& e : c.events()) {
      float at = cycle * period + e.time;
      // `from` is left out and `to` taken in, so an event on the border of two steps belongs to
      // the earlier one. Time 0 has no earlier step, hence the second test.
      bool met = (at > from || (from == 0 && at == 0)) && at <= to;
      if (!met) continue;
      bool received = false;
      // By index: a receiver may add components.
      const auto& components = gameObject().components();
      for (size_t i = 0; i < components.size(); ++i)
        received = CallMethod(*components[i], e.function) || received;
      if (!received)
        Debug::LogWarning(fmt::format("Animation event '{}' of clip '{}' has no receiver on '{}'",
                                      e.function, c.name(), gameObject().name()));
    }
}

}  // namespace sw
