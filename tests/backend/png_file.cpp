#include "png_file.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sw::test {
namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

}  // namespace

std::optional<RgbaImage> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
  RgbaImage image;
  std::vector<uint8_t> packed;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    uint32_t length = U32(bytes, at);
    if (at + 12 + length > bytes.size()) return std::nullopt;
    std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const uint8_t* data = bytes.data() + at + 8;
    if (type == "IHDR") {
      image.width = static_cast<int>(U32(bytes, at + 8));
      image.height = static_cast<int>(U32(bytes, at + 12));
      if (data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(image.height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (image.width <= 0 ||
      uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      rawSize != raw.size())
    return std::nullopt;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* line = raw.data() + static_cast<size_t>(y) * (row + 1);
    if (line[0] != 0) return std::nullopt;  // only unfiltered rows
    image.rgba.insert(image.rgba.end(), line + 1, line + 1 + row);
  }
  return image;
}

}  // namespace sw::test
