/*
 * Forwards a scene object's sound calls to the current audio device, under an id taken at
 * construction and released on destruction. The device is looked up on each call, so a replaced
 * device is picked up at once.
 */
#include "platform/audio/audio_source.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace sw {

AudioSource::AudioSource() : id_(Audio::NewSourceId()) {}

void AudioSource::clip(AudioClip* value) {
  // Setting the same clip again must not cut it off.
  if (value == clip_.get()) return;
  Stop();
  clip_ = value;
}

void AudioSource::volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  Audio::device().SetVolume(id_, volume_);
}

void AudioSource::Play() {
  AudioClip* c = clip_.get();
  if (!c) {
    Debug::LogWarning(fmt::format("AudioSource on '{}' has no clip to play", gameObject().name()));
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(
        fmt::format("AudioSource on '{}' cannot play while inactive", gameObject().name()));
    return;
  }
  // Data may hold any number; the device takes 0..1.
  Audio::device().Play(id_, *c, std::clamp(volume_, 0.0f, 1.0f), loop_);
}

void AudioSource::Stop() {
  Audio::device().Stop(id_);
}

bool AudioSource::isPlaying() const {
  return Audio::device().IsPlaying(id_);
}

void AudioSource::OnEnabled() {
  // Runs at each enabling, so a source switched off and on starts its clip over; without a clip it
  // stays quiet instead of logging.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisabled() {
  Stop();
}

void AudioSource::OnDestroyed() {
  Audio::device().Release(id_);
}

}  // namespace sw
