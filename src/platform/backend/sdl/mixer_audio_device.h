// The desktop audio device on SDL2_mixer: one mixer channel per sound source, so each source
// plays one clip at a time and sources overlap freely. Clips are converted to the output format
// once, on their first play, and kept for the run.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

struct Mix_Chunk;

namespace sw {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the default output. Without one it logs why and returns nullptr; the game then keeps
  // the silent recording device.
  static std::unique_ptr<MixerAudioDevice> Open();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMasterVolume(float volume) override;
  [[nodiscard]] bool IsPlaying(AudioSourceId source) const override;
  void Release(AudioSourceId source) override;

 private:
  struct Channel {
    int index = 0;
    float volume = 1;  // the source's own; the master volume is applied on top
  };

  MixerAudioDevice() = default;
  Channel& ChannelFor(AudioSourceId source);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  void ApplyVolume(const Channel& channel) const;

  std::unordered_map<AudioSourceId, Channel> channels_;
  std::vector<int> freeChannels_;
  int allocatedChannels_ = 0;
  std::unordered_map<uint64_t, Mix_Chunk*> chunks_;  // by clip id
  float masterVolume_ = 1;
};

}  // namespace sw
