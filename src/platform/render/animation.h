// A legacy animation: named clips played on the object by name (the coin counter's pop, the
// not-enough shake, a multiplier's bounce). Time follows the game-time scale; the render system
// advances playing animations every frame after the frame hooks.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/render/animation_clip.h"

namespace sw {

class Animation final : public Component {
 public:
  Animation();
  ~Animation() override;

  // Plays the default clip from its start.
  void Play();
  // Plays the clip of that name from its start; false (and logged) when there is none.
  bool Play(std::string_view clipName);
  // Stops where it is; the pose stays.
  void Stop();
  [[nodiscard]] bool isPlaying() const { return static_cast<bool>(playing_); }
  [[nodiscard]] bool IsPlaying(std::string_view clipName) const;

  [[nodiscard]] AnimationClip* clip() const { return clip_.get(); }
  void clip(AnimationClip* c) { clip_ = c; }
  [[nodiscard]] AnimationClip* GetClip(std::string_view clipName) const;
  void AddClip(AnimationClip* c) { clips_.push_back(c); }
  [[nodiscard]] float time() const { return time_; }

  // Moves the playing clip on by `dt` seconds, poses the object and fires due events.
  void Advance(float dt);

  void OnEnabled() override;
  void OnDisabled() override;
  static const std::vector<Animation*>& Active();
  // Advances every playing one by `dt` (the render system's frame); events may switch
  // animations on and off meanwhile.
  static void AdvanceAll(float dt);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("clip", &Animation::clip_);
    t.Field("clips", &Animation::clips_);
    t.Field("playAutomatically", &Animation::playAutomatically_);
    t.Method("Play", static_cast<void (Animation::*)()>(&Animation::Play));
    t.Method("Stop", &Animation::Stop);
  }

 private:
  void Start(AnimationClip& c);
  void Pose(const AnimationClip& c, float clipTime) const;
  // Fires the events met between play times `from` and `to` (from the very start inclusive).
  void FireEvents(const AnimationClip& c, float from, float to) const;

  Ref<AnimationClip> clip_;
  std::vector<Ref<AnimationClip>> clips_;
  bool playAutomatically_ = true;

  Ref<AnimationClip> playing_;
  float time_ = 0;  // play time since the clip started, not wrapped
};

}  // namespace sw
