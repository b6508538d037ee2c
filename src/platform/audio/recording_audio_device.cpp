#include "platform/audio/recording_audio_device.h"

#include "platform/audio/audio_clip.h"

namespace sw {
namespace {

// Plenty for any test; a long headless run drops the oldest half instead of growing.
constexpr size_t kMaxRecords = 8192;

}  // namespace

void RecordingAudioDevice::Play(AudioSourceId source, const AudioClip& clip, float volume,
                                bool loop) {
  if (plays_.size() >= kMaxRecords) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecords / 2);
  plays_.push_back({source, clip.name(), volume, masterVolume_, loop});
  channels_[source] = {clip.name(), clock_, clip.length(), volume, loop, false};
}

void RecordingAudioDevice::Stop(AudioSourceId source) {
  if (auto it = channels_.find(source); it != channels_.end()) it->second.stopped = true;
}

void RecordingAudioDevice::SetVolume(AudioSourceId source, float volume) {
  if (auto it = channels_.find(source); it != channels_.end()) it->second.volume = volume;
}

float RecordingAudioDevice::VolumeOn(AudioSourceId source) const {
  auto it = channels_.find(source);
  return it == channels_.end() ? 0 : it->second.volume;
}

bool RecordingAudioDevice::IsPlaying(AudioSourceId source) const {
  auto it = channels_.find(source);
  if (it == channels_.end() || it->second.stopped) return false;
  const Channel& c = it->second;
  return c.loop || clock_ - c.startedAt < c.length;
}

std::vector<PlayRecord> RecordingAudioDevice::PlaysOn(AudioSourceId source) const {
  std::vector<PlayRecord> on;
  for (const PlayRecord& p : plays_)
    if (p.source == source) on.push_back(p);
  return on;
}

std::optional<std::string> RecordingAudioDevice::ClipPlayingOn(AudioSourceId source) const {
  if (!IsPlaying(source)) return std::nullopt;
  return channels_.at(source).clip;
}

}  // namespace sw
