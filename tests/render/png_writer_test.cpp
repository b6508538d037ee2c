#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/render/png_writer.h"

namespace sw::test {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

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
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(U32(png, 16), 3u);
  EXPECT_EQ(U32(png, 20), 2u);
  EXPECT_EQ(png[24], 8);  // bits per channel
  EXPECT_EQ(png[25], 6);  // RGBA
  // Every chunk's CRC covers its type and data.
  size_t at = 8;
  std::vector<uint8_t> packed;
  while (at < png.size()) {
    uint32_t length = U32(png, at);
    uint32_t crc = static_cast<uint32_t>(crc32(0, &png[at + 4], length + 4));
    EXPECT_EQ(U32(png, at + 8 + length), crc);
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
      packed.insert(packed.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  // Unpacked: each row is a filter byte (0) and the pixels as given, top row first.
  std::vector<uint8_t> raw(2 * (1 + 3 * 4));
  uLongf rawSize = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), packed.size()), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  EXPECT_EQ(raw[0], 0);
  EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.begin() + 12, raw.begin() + 1));
  EXPECT_TRUE(std::equal(image.rgba.begin() + 12, image.rgba.end(), raw.begin() + 14));
}

TEST(PngWriterTest, InconsistentImagesAreRefused) {
  EXPECT_TRUE(EncodePng(RgbaImage{}).empty());
  EXPECT_TRUE(EncodePng(RgbaImage{2, 2, std::vector<uint8_t>(15)}).empty());
}

TEST(PngWriterTest, WritesWholeFilesOrSaysWhyNot) {
  auto dir =
      std::filesystem::temp_directory_path() / ("png_writer_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "shot.png").string();
  EXPECT_EQ(WritePng(path, Checker(4, 4)), "");
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, EncodePng(Checker(4, 4)));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  std::string missing = (dir / "no" / "such" / "shot.png").string();
  EXPECT_EQ(WritePng(missing, Checker(1, 1)).rfind(missing + ": cannot write:", 0), 0u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sw::test
