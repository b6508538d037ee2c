// Where sounds go: the desktop mixer, or headless the recording device. Each sound source owns
// one channel of the device, so a new clip on a source cuts off the one playing there.
#pragma once

#include <cstdint>

namespace sw {

class AudioClip;

using AudioSourceId = uint32_t;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts `clip` from its beginning on the source's channel, replacing what played there.
  // `volume` is the source's own (0..1); the device applies the master volume on top.
  virtual void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(AudioSourceId source) = 0;
  virtual void SetVolume(AudioSourceId source, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  [[nodiscard]] virtual bool IsPlaying(AudioSourceId source) const = 0;
  // The source is gone: stop it and free whatever the device keeps for it.
  virtual void Release(AudioSourceId source) = 0;
  // Real seconds since the last call; a device without its own clock keeps time by it.
  virtual void Advance(double /*seconds*/) {}
};

}  // namespace sw
