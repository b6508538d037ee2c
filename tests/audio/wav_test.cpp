/*
 * Tests the WAV decoder against files built byte by byte in memory, so that each header field can
 * be set wrong on its own. Fmt makes a format body, Chunk wraps a body with its id and size, and
 * Riff joins the chunks under the file header. The encoder is covered by a round trip through the
 * decoder.
 */
#include "platform/audio/wav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expected_assertions.h"

namespace sw {
namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as RIFF stores numbers; bits above the sixteenth are dropped.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// UINT32_MAX stands for the body's real size; another value lets a chunk lie about its length. An
// odd body gets a padding byte that the size leaves out: 3 bytes are declared as 3 but take up 4.
Bytes Chunk(const std::string& id, const Bytes& body, uint32_t declaredSize = UINT32_MAX) {
  Bytes b(id.begin(), id.end());
  Put32(b, declaredSize == UINT32_MAX ? uint32_t(body.size()) : declaredSize);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
  return b;
}

// The derived fields follow from the arguments: 2 channels of 16 bits at 44100 give 176400 bytes a
// second and a block of 4 bytes.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  Bytes b;
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * channels * bits / 8);
  Put16(b, uint16_t(channels * bits / 8));
  Put16(b, bits);
  return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body = {'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks)
    body.insert(body.end(), c.begin(), c.end());
  Bytes b = {'R', 'I', 'F', 'F'};
  // The size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size itself.
  Put32(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

TEST(WavTest, EncodedSoundsDecodeToTheSameSamples) {
  for (int channels : {1, 2}) {
    PcmSound sound{22050, channels, {0, 1, -1, 32767, -32768, 1234}};
    Expected<PcmSound> decoded = DecodeWav(EncodeWav(sound));
    ASSERT_TRUE(Succeeded(decoded));
    EXPECT_EQ(decoded->sampleRate, 22050);
    EXPECT_EQ(decoded->channels, channels);
    EXPECT_EQ(decoded->samples, sound.samples);
    // The same six samples make 6 mono frames or 3 stereo ones.
    EXPECT_EQ(decoded->frameCount(), 6 / channels);
  }
}

TEST(WavTest, EightBitSamplesAreCentredAndWidened) {
  Bytes wav = Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {0, 128, 255})});
  Expected<PcmSound> decoded = DecodeWav(wav);
  ASSERT_TRUE(Succeeded(decoded));
  // Each byte becomes (v - 128) * 256, so 255 gives 127 * 256 = 32512 and not 32767. The padding
  // after the three bytes must not turn up as a fourth sample.
  EXPECT_EQ(decoded->samples, (std::vector<int16_t>{-32768, 0, 32512}));
  EXPECT_DOUBLE_EQ(decoded->duration(), 3.0 / 8000);
}

TEST(WavTest, OtherChunksAreSkippedWithTheirPadding) {
  // "LIST" has an odd length: a reader that forgot its padding would look for the next id one byte
  // too early.
  Bytes wav = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", Fmt(1, 1, 44100, 16)),
                    Chunk("fact", {1, 2, 3, 4}), Chunk("data", {0x34, 0x12})});
  Expected<PcmSound> decoded = DecodeWav(wav);
  ASSERT_TRUE(Succeeded(decoded));
  EXPECT_EQ(decoded->samples, (std::vector<int16_t>{0x1234}));
}

TEST(WavTest, BadFilesAreRefusedWithTheReason) {
  const Bytes fmt16 = Chunk("fmt ", Fmt(1, 1, 44100, 16));
  Bytes misaligned = Fmt(1, 2, 44100, 16);
  // Offset 12 follows the tag (2), channels (2), rate (4) and byte rate (4). Stereo at 16 bits
  // needs 4 here.
  misaligned[12] = 3;  // block alignment
  struct Case {
    const char* name;
    Bytes bytes;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not a RIFF/WAVE file"},
      {"other RIFF", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '},
       "not a RIFF/WAVE file"},
      {"no fmt", Riff({Chunk("data", {0, 0})}), "data chunk before the fmt chunk"},
      {"no chunks", Riff({}), "no fmt chunk"},
      {"no data", Riff({fmt16}), "no data chunk"},
      {"float samples", Riff({Chunk("fmt ", Fmt(3, 1, 44100, 32)), Chunk("data", {})}),
       "unsupported sample format 3"},
      {"24-bit", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 24)), Chunk("data", {})}),
       "unsupported sample size 24 bits"},
      {"surround", Riff({Chunk("fmt ", Fmt(1, 6, 44100, 16)), Chunk("data", {})}),
       "unsupported channel count 6"},
      {"zero rate", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), Chunk("data", {})}),
       "unsupported sample rate 0"},
      {"misaligned", Riff({Chunk("fmt ", misaligned), Chunk("data", {})}),
       "block alignment 3 does not match"},
      {"short fmt", Riff({Chunk("fmt ", {1, 0, 1, 0})}), "fmt chunk is too short"},
      {"truncated", Riff({fmt16, Chunk("data", {0, 0}, 1000)}), "runs past the end"},
      {"half a sample", Riff({fmt16, Chunk("data", {0, 0, 0})}), "ends inside a sample frame"},
  };
  for (const Case& c : cases) {
    Expected<PcmSound> decoded = DecodeWav(c.bytes);
    // Fatal, because the next line reads the error, which a successful decode does not have.
    ASSERT_FALSE(decoded) << c.name;
    EXPECT_NE(decoded.error().message.find(c.error), std::string::npos)
        << c.name << ": " << decoded.error().message;
  }
}

TEST(WavTest, MissingFileIsNamed) {
  Expected<PcmSound> decoded = ReadWavFile("/nonexistent/x.wav");
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.error().message, "/nonexistent/x.wav: cannot open the file");
}

}  // namespace
}  // namespace sw
