// The headless audio device: plays nothing, but records every request and keeps time so that a
// source reports playing until its clip would have ended. Tests read it to check which sounds
// a situation makes, on which source and how loud.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace sw {

struct PlayRecord {
  AudioSourceId source = 0;
  std::string clip;
  float volume = 1;        // the source's volume
  float masterVolume = 1;  // the listener's at that moment
  bool loop = false;

  [[nodiscard]] float audibleVolume() const { return volume * masterVolume; }
  [[nodiscard]] bool audible() const { return audibleVolume() > 0; }
};

class RecordingAudioDevice final : public AudioDevice {
 public:
  RecordingAudioDevice();
  void Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) override;
  void Stop(AudioSourceId source) override;
  void SetVolume(AudioSourceId source, float volume) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  [[nodiscard]] bool IsPlaying(AudioSourceId source) const override;
  void Release(AudioSourceId source) override;
  void Advance(double seconds) override { clock_ += seconds; }

  // Every play request, oldest first (a long run keeps only the most recent ones).
  [[nodiscard]] const std::vector<PlayRecord>& plays() const { return plays_; }
  [[nodiscard]] std::vector<PlayRecord> PlaysOn(AudioSourceId source) const;
  // The clip a source is playing now, if any.
  [[nodiscard]] std::optional<std::string> ClipPlayingOn(AudioSourceId source) const;
  // The source's volume as last set (0 for a source the device has not seen).
  [[nodiscard]] float VolumeOn(AudioSourceId source) const;
  [[nodiscard]] float masterVolume() const { return masterVolume_; }
  void Clear() { plays_.clear(); }

 private:
  struct Channel {
    AudioSourceId source = 0;
    std::string clip;
    double startedAt = 0;
    double length = 0;
    float volume = 1;
    bool loop = false;
    bool stopped = false;
  };

  std::vector<PlayRecord> plays_;
  // By source: a list that keeps its room, so sources that come and go cost no allocation.
  std::vector<Channel> channels_;
  float masterVolume_ = 1;
  double clock_ = 0;
};

}  // namespace sw
