/*
 * Reads a whole PNG into memory, decodes it with stb_image and copies the pixels into an image
 * that owns them.
 */
#include "png_file.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace sw::test {

std::optional<RgbaImage> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file leaves this empty, so decoding fails and the result is nullopt.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  RgbaImage image;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                          &image.width, &image.height, nullptr, 4);
  if (!pixels) return std::nullopt;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace sw::test
