// Writes RGBA8 images as PNG files (screenshots). Rows are given top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/expected.h"

namespace sw {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first

  [[nodiscard]] uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA
};

// The bytes of a PNG file holding `image`; empty if the image is empty or inconsistent.
[[nodiscard]] std::vector<uint8_t> EncodePng(const RgbaImage& image);

// Writes through a temporary file and renames it, so a reader never sees half a screenshot.
// Fails saying what went wrong, naming the path.
Expected<> WritePng(const std::string& path, const RgbaImage& image);

}  // namespace sw
