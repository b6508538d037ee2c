/*
 * Encodes small test images as PNG and checks the bytes in two independent ways: by walking the
 * chunks with a local CRC, and by decoding them with stb_image, whose implementation is compiled
 * into this file. It then checks that images with inconsistent sizes give no bytes, and that
 * writing to disk yields the same stream or an error naming the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/render/png_writer.h"

#include "support/expected_assertions.h"

#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace sw::test {
namespace {

// PNG stores its numbers with the high byte first, so 0 0 0 3 reads as 3. The caller makes sure
// four bytes are there. Widening before the shift keeps a byte of 128 or more from overflowing a
// signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

// The CRC-32 a PNG chunk carries (ISO 3309), bit by bit.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffffu;
  for (size_t i = 0; i < size; ++i) {
    // The byte goes into the low end because this form of the CRC works from the lowest bit up. In
    // the inner loop, 0 - (crc & 1) is all ones when that bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Gives neighbouring pixels different values, so swapped rows, columns or channels show up. Pixel
// (2, 1) is 80, 40, 255, 255. Red and green stay distinct up to 7 pixels a side (6 * 40 = 240);
// beyond that they wrap.
RgbaImage Checker(int w, int h) {
  RgbaImage image{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.rgba.insert(image.rgba.end(),
                        {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
                         static_cast<uint8_t>((x + y) % 2 ? 255 : 0), 255});
  return image;
}

TEST(PngWriterTest, EncodesTheRowsAsAValidPngStream) {
  RgbaImage image = Checker(3, 2);
  std::vector<uint8_t> png = EncodePng(image);
  // The signature takes 8 bytes and the IHDR chunk 25 (length, type, 13 of data, CRC), so the
  // fixed offsets read below exist.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(U32(png, 16), 3u);
  EXPECT_EQ(U32(png, 20), 2u);
  EXPECT_EQ(png[24], 8);  // bits per channel
  EXPECT_EQ(png[25], 6);  // RGBA
  // Every chunk's CRC covers its type and data; the last chunk ends the file.
  size_t at = 8;
  std::string last;
  // A chunk takes 12 bytes besides its data: length, type and CRC. IHDR starts at 8 with length
  // 13, so its CRC is at 29 and the next chunk at 33.
  while (at + 12 <= png.size()) {
    uint32_t length = U32(png, at);
    // Must come before the CRC check, since a wrong length would send the reads past the end.
    ASSERT_LE(at + 12 + length, png.size());
    EXPECT_EQ(U32(png, at + 8 + length), Crc32(&png[at + 4], length + 4));
    last.assign(png.begin() + at + 4, png.begin() + at + 8);
    at += 12 + length;
  }
  // The loop also stops when fewer than 12 bytes are left, so this is what catches stray bytes at
  // the end.
  EXPECT_EQ(at, png.size());
  EXPECT_EQ(last, "IEND");
  // Decoded by a separate reader: the pixels as given, top row first.
  int width = 0, height = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, nullptr, 4);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + image.rgba.size()), image.rgba);
  stbi_image_free(pixels);
}

TEST(PngWriterTest, InconsistentImagesAreRefused) {
  EXPECT_TRUE(EncodePng(RgbaImage{}).empty());
  // A 2 by 2 image needs 16 bytes; this one is a single byte short.
  EXPECT_TRUE(EncodePng(RgbaImage{2, 2, std::vector<uint8_t>(15)}).empty());
}

TEST(PngWriterTest, WritesWholeFilesOrSaysWhyNot) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir =
      std::filesystem::temp_directory_path() / ("png_writer_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "shot.png").string();
  EXPECT_TRUE(Succeeded(WritePng(path, Checker(4, 4))));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, EncodePng(Checker(4, 4)));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  std::string missing = (dir / "no" / "such" / "shot.png").string();
  Expected<> written = WritePng(missing, Checker(1, 1));
  ASSERT_FALSE(written);
  // Finding the text at position 0 means the message starts with it; the reason after the colon is
  // left open.
  EXPECT_EQ(written.error().message.rfind(missing + ": cannot write:", 0), 0u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sw::test
