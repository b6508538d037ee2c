#include "platform/audio/recording_audio_device.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_clip.h"

namespace sw {
namespace {

// Plenty for any test; a long headless run drops the oldest half instead of growing.
constexpr size_t kMaxRecords = 8192;

// Where the source's channel is or would go, in a list ordered by source.
template <class Channels>
auto Seek(Channels& channels, AudioSourceId source) {
  return std::lower_bound(channels.begin(), channels.end(), source,
                          [](const auto& c, AudioSourceId s) { return c.source < s; });
}

template <class Channels>
auto* Find(Channels& channels, AudioSourceId source) {
  auto it = Seek(channels, source);
  return it != channels.end() && it->source == source ? &*it : nullptr;
}

}  // namespace

RecordingAudioDevice::RecordingAudioDevice() {
  // All the plays it keeps, and more sources than a scene plays at once: play grows neither.
  plays_.reserve(kMaxRecords);
  channels_.reserve(64);
}

void RecordingAudioDevice::Play(AudioSourceId source, const AudioClip& clip, float volume,
                                bool loop) {
  if (plays_.size() >= kMaxRecords) plays_.erase(plays_.begin(), plays_.begin() + kMaxRecords / 2);
  plays_.push_back({source, clip.name(), volume, masterVolume_, loop});
  Channel channel{source, clip.name(), clock_, clip.length(), volume, loop, false};
  auto at = Seek(channels_, source);
  if (at != channels_.end() && at->source == source)
    *at = std::move(channel);
  else
    channels_.insert(at, std::move(channel));
}

void RecordingAudioDevice::Stop(AudioSourceId source) {
  if (Channel* c = Find(channels_, source)) c->stopped = true;
}

void RecordingAudioDevice::SetVolume(AudioSourceId source, float volume) {
  if (Channel* c = Find(channels_, source)) c->volume = volume;
}

void RecordingAudioDevice::Release(AudioSourceId source) {
  auto at = Seek(channels_, source);
  if (at != channels_.end() && at->source == source) channels_.erase(at);
}

float RecordingAudioDevice::VolumeOn(AudioSourceId source) const {
  const Channel* c = Find(channels_, source);
  return c ? c->volume : 0;
}

bool RecordingAudioDevice::IsPlaying(AudioSourceId source) const {
  const Channel* c = Find(channels_, source);
  if (!c || c->stopped) return false;
  return c->loop || clock_ - c->startedAt < c->length;
}

std::vector<PlayRecord> RecordingAudioDevice::PlaysOn(AudioSourceId source) const {
  std::vector<PlayRecord> on;
  for (const PlayRecord& p : plays_)
    if (p.source == source) on.push_back(p);
  return on;
}

std::optional<std::string> RecordingAudioDevice::ClipPlayingOn(AudioSourceId source) const {
  if (!IsPlaying(source)) return std::nullopt;
  return Find(channels_, source)->clip;
}

}  // namespace sw
