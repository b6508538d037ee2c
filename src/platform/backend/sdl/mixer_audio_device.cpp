/*
 * Gives each sound source a mixer channel of its own and each clip one converted chunk, both made
 * at first use. Play brings the two together: it finds the source's channel, halts it, fetches the
 * chunk, sets the volume and starts. Released channels go back to a free list for later sources,
 * while chunks stay until the destructor. Loudness is the source's volume times the master volume,
 * so a change to either is sent to the mixer again.
 */
#include "platform/backend/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/wav.h"
#include "platform/engine/log.h"

namespace sw {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for clicks to feel immediate
constexpr int kChannelGrowth = 8;

void LogSilent(const std::string& why) {
  Debug::Log("No audio device (" + why + "): the game runs silent");
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogSilent(SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    LogSilent(Mix_GetError());
    // Undoes the start above, so a null result leaves the caller nothing to close.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(0);  // channels are handed out per source as sources appear
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

// Order matters: channels halt before the chunks they read are freed, and the mixer closes before
// the audio subsystem under it. Freeing the null chunk of a failed clip does nothing.
MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_)
    Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Channel& MixerAudioDevice::ChannelFor(AudioSourceId source) {
  if (auto it = channels_.find(source); it != channels_.end()) return it->second;
  // The first growth pushes 7 down to 0 and hands out 0; once all eight are taken, the next adds 8
  // to 15.
  if (freeChannels_.empty()) {
    // Highest first, so the lowest new channel is handed out next.
    for (int i = kChannelGrowth - 1; i >= 0; --i)
      freeChannels_.push_back(allocatedChannels_ + i);
    allocatedChannels_ = Mix_AllocateChannels(allocatedChannels_ + kChannelGrowth);
  }
  Channel channel{freeChannels_.back(), 1};
  freeChannels_.pop_back();
  return channels_.emplace(source, channel).first->second;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
  // The mixer converts a WAV image to the output format, whatever the clip's own rate.
  std::vector<uint8_t> wav = EncodeWav(clip.sound());
  // The samples are decoded into memory the chunk owns, so `wav` may go when this returns; the 1
  // has the mixer close the stream.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (!chunk)
    Debug::LogError(fmt::format("Audio clip '{}' cannot play: {}", clip.name(), Mix_GetError()));
  chunks_[clip.id()] = chunk;  // a failed clip stays null and is not retried every request
  return chunk;
}

void MixerAudioDevice::ApplyVolume(const Channel& channel) const {
  // Two halves give 0.25, and 0.25 * 128 + 0.5 is cut to 32. The lower bound matters: Mix_Volume
  // takes a negative level as a query and changes nothing.
  float level = std::clamp(channel.volume * masterVolume_, 0.0f, 1.0f);
  Mix_Volume(channel.index, int(level * MIX_MAX_VOLUME + 0.5f));
}

void MixerAudioDevice::Play(AudioSourceId source, const AudioClip& clip, float volume, bool loop) {
  Channel& channel = ChannelFor(source);
  channel.volume = volume;
  // Halted before the chunk is looked up, so a clip that cannot play still silences the source's
  // previous one.
  Mix_HaltChannel(channel.index);
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  ApplyVolume(channel);
  Mix_PlayChannel(channel.index, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::Stop(AudioSourceId source) {
  if (auto it = channels_.find(source); it != channels_.end()) Mix_HaltChannel(it->second.index);
}

// A source without a channel is ignored and its volume not kept, since Play brings its own.
void MixerAudioDevice::SetVolume(AudioSourceId source, float volume) {
  if (auto it = channels_.find(source); it != channels_.end()) {
    it->second.volume = volume;
    ApplyVolume(it->second);
  }
}

void MixerAudioDevice::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  for (const auto& [source, channel] : channels_)
    ApplyVolume(channel);
}

bool MixerAudioDevice::IsPlaying(AudioSourceId source) const {
  auto it = channels_.find(source);
  return it != channels_.end() && Mix_Playing(it->second.index) != 0;
}

void MixerAudioDevice::Release(AudioSourceId source) {
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  Mix_HaltChannel(it->second.index);
  // Goes to the back of the list, so the next new source gets this index first.
  freeChannels_.push_back(it->second.index);
  channels_.erase(it);
}

}  // namespace sw
