/*
 * Turns WAV bytes into 16-bit PCM samples and back. Decoding walks the RIFF chunks in file order:
 * a fmt chunk is checked and remembered, chunks with other ids are stepped over, and the first
 * data chunk ends the walk with a finished sound. Failures come back as Expected values, and
 * reading from disk puts the path in front of them. Encoding writes a fixed 44-byte header and
 * then the samples, two bytes each.
 */
#include "platform/audio/wav.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <optional>

namespace sw {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFmtMinSize = 16;

uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
  // Combines the bytes low first whatever the host's own order: 0x34 0x12 gives 0x1234. The caller
  // makes sure that at + 1 lies inside the span.
  return uint16_t(b[at] | (b[at + 1] << 8));
}
uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  // Each byte is widened before its shift, because a byte promoted to int and moved up by 24 could
  // reach the sign bit.
  return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
         (uint32_t(b[at + 3]) << 24);
}
bool HasId(std::span<const uint8_t> b, size_t at, const char* id) {
  for (int i = 0; i < 4; ++i)
    if (b[at + i] != uint8_t(id[i])) return false;
  return true;
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v & 0xff));
  out.push_back(uint8_t(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(uint8_t((v >> (8 * i)) & 0xff));
}
void PutId(std::vector<uint8_t>& out, const char* id) {
  out.insert(out.end(), id, id + 4);
}

struct Format {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

// Reads the fmt chunk; fails unless the format is one we play.
Expected<Format> ParseFormat(std::span<const uint8_t> chunk) {
  // The reads below reach byte 15, so the length has to be settled first.
  if (chunk.size() < kFmtMinSize) return Fail("fmt chunk is too short");
  uint16_t tag = ReadU16(chunk, 0);
  if (tag != kFormatPcm)
    return Fail(fmt::format("unsupported sample format {} (only integer PCM)", tag));
  Format format;
  format.channels = ReadU16(chunk, 2);
  format.sampleRate = int(ReadU32(chunk, 4));
  uint16_t blockAlign = ReadU16(chunk, 12);
  format.bitsPerSample = ReadU16(chunk, 14);
  if (format.channels != 1 && format.channels != 2)
    return Fail(fmt::format("unsupported channel count {} (1 or 2)", format.channels));
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
    return Fail(fmt::format("unsupported sample size {} bits (8 or 16)", format.bitsPerSample));
  if (format.sampleRate < 8000 || format.sampleRate > 192000)
    return Fail(fmt::format("unsupported sample rate {}", format.sampleRate));
  // Samples are later read back to back, so a frame may hold no padding: 16-bit stereo must give 2
  // * 16 / 8 = 4.
  if (blockAlign != format.channels * format.bitsPerSample / 8)
    return Fail(fmt::format("block alignment {} does not match the format", blockAlign));
  return format;
}

std::vector<int16_t> ConvertSamples(std::span<const uint8_t> data, int bitsPerSample) {
  std::vector<int16_t> samples;
  if (bitsPerSample == 8) {
    // The result spans most of the 16-bit range without overflow: 0 becomes -32768, 128 becomes 0
    // and 255 becomes 32512.
    samples.reserve(data.size());
    // 8-bit WAV samples are unsigned around 128.
    for (uint8_t v : data)
      samples.push_back(int16_t((int(v) - 128) * 256));
  } else {
    samples.reserve(data.size() / 2);
    for (size_t i = 0; i + 1 < data.size(); i += 2)
      samples.push_back(int16_t(ReadU16(data, i)));
  }
  return samples;
}

}  // namespace

Expected<PcmSound> DecodeWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < kRiffHeaderSize || !HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE"))
    return Fail("not a RIFF/WAVE file");
  std::optional<Format> format;
  size_t at = kRiffHeaderSize;
  while (at + kChunkHeaderSize <= bytes.size()) {
    uint32_t size = ReadU32(bytes, at + 4);
    size_t body = at + kChunkHeaderSize;
    // Compares with the bytes left instead of adding size to body, so a huge size cannot wrap
    // around. The loop condition keeps body within the file.
    if (size > bytes.size() - body) return Fail("chunk runs past the end of the file");
    std::span<const uint8_t> chunk = bytes.subspan(body, size);
    if (HasId(bytes, at, "fmt ")) {
      Expected<Format> parsed = ParseFormat(chunk);
      if (!parsed) return Fail(parsed.error());
      format = *parsed;
    } else if (HasId(bytes, at, "data")) {
      if (!format) return Fail("data chunk before the fmt chunk");
      // Cannot be zero, since ParseFormat admits only 1 or 2 channels of 8 or 16 bits.
      size_t frameBytes = size_t(format->channels) * format->bitsPerSample / 8;
      if (size % frameBytes != 0) return Fail("data chunk ends inside a sample frame");
      PcmSound sound;
      sound.sampleRate = format->sampleRate;
      sound.channels = format->channels;
      sound.samples = ConvertSamples(chunk, format->bitsPerSample);
      return sound;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  return Fail(format ? "no data chunk" : "no fmt chunk");
}

Expected<PcmSound> ReadWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(path + ": cannot open the file");
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  Expected<PcmSound> sound = DecodeWav(bytes);
  if (!sound) return Fail(fmt::format("{}: {}", path, sound.error().message));
  return sound;
}

std::vector<uint8_t> EncodeWav(const PcmSound& sound) {
  const uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
  const uint16_t blockAlign = uint16_t(sound.channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutId(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  PutU32(out, 36 + dataBytes);
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  PutU32(out, kFmtMinSize);
  PutU16(out, kFormatPcm);
  PutU16(out, uint16_t(sound.channels));
  PutU32(out, uint32_t(sound.sampleRate));
  // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
  PutU32(out, uint32_t(sound.sampleRate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  PutId(out, "data");
  PutU32(out, dataBytes);
  // Two bytes per sample keep the chunk even, so no padding byte follows.
  for (int16_t s : sound.samples)
    PutU16(out, uint16_t(s));
  return out;
}

}  // namespace sw
