// PCM sound data and its WAV form (RIFF, integer PCM). The reader accepts 8- and 16-bit mono or
// stereo files at any common rate; the writer always produces 16-bit, which is all our clips use.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/expected.h"

namespace sw {

struct PcmSound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved by channel

  [[nodiscard]] int frameCount() const { return channels > 0 ? int(samples.size()) / channels : 0; }
  double duration() const { return sampleRate > 0 ? double(frameCount()) / sampleRate : 0; }
};

// The sound, or a failure saying why the bytes are not one.
[[nodiscard]] Expected<PcmSound> DecodeWav(std::span<const uint8_t> bytes);
// Reads and decodes a file; failures start with the path.
[[nodiscard]] Expected<PcmSound> ReadWavFile(const std::string& path);

[[nodiscard]] std::vector<uint8_t> EncodeWav(const PcmSound& sound);

}  // namespace sw
