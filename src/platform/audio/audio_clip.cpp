#include "platform/audio/audio_clip.h"

#include <atomic>

namespace sw {
namespace {

uint64_t NextClipId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

AudioClip::AudioClip(std::string name, PcmSound sound)
    : name_(std::move(name)), sound_(std::move(sound)), id_(NextClipId()) {}

}  // namespace sw
