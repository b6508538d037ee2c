// The browser's audio device on Web Audio: one gain node per sound source into a master gain,
// each play a buffer source node on it, so each source plays one clip at a time and sources
// overlap freely. A clip becomes an audio buffer once, on its first play, and is kept for the
// run.
// Browsers keep a page silent until the player touches it: the audio context starts suspended
// and is resumed by the first touch, click or key. A clip that plays once before the first
// press is skipped (it would be heard late, with all the others, at the touch); a looping one
// (the music) is heard from then on, and so is the click of the press that wakes the page.
// A page out of sight is silent until it is seen again.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/audio_device.h"

namespace sw {

class WebAudioDevice final : public AudioDevice {
 public:
  // Nullptr (logged) when the browser has no Web Audio; the game then keeps the silent
  // recording device.
  static std::unique_ptr<WebAudioDevice> Open();

  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMasterVolume(float volume) override;
  [[nodiscard]] bool IsPlaying(AudioSourceId source) const override;
  void Release(AudioSourceId source) override;

 private:
  WebAudioDevice() = default;
  std::unordered_map<uint64_t, bool> buffers_;  // by clip id: whether the page has its buffer
};

}  // namespace sw
