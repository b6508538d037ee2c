// A sound source on a scene object: one clip at a time on its own device channel. Playing again,
// or another clip, starts over from the beginning and cuts off what was playing.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/engine/component.h"

namespace sw {

class AudioSource final : public Component {
 public:
  AudioSource();

  [[nodiscard]] AudioClip* clip() const { return clip_.get(); }
  // A different clip stops the one playing; Play starts the new one.
  void clip(AudioClip* value);
  [[nodiscard]] float volume() const { return volume_; }
  void volume(float value);  // clamped to 0..1
  [[nodiscard]] bool loop() const { return loop_; }
  void loop(bool value) { loop_ = value; }
  [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }

  // Starts the clip from its beginning; logs and does nothing without a clip or while the
  // source is not active and enabled.
  void Play();
  void Stop();
  [[nodiscard]] bool isPlaying() const;
  // The device channel's key, for tests reading the recording device.
  [[nodiscard]] AudioSourceId id() const { return id_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("clip", &AudioSource::clip_);
    t.Field("volume", &AudioSource::volume_);
    t.Field("loop", &AudioSource::loop_);
    t.Field("playOnAwake", &AudioSource::playOnAwake_);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
  }

 private:
  Ref<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;  // background music turns it on in its scene
  AudioSourceId id_;
};

}  // namespace sw
