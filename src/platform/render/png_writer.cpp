/*
 * Encodes an RGBA image as PNG in memory and saves it to disk. WritePng opens a file only once
 * EncodePng has returned bytes, taking an empty result as failure.
 */
#include "platform/render/png_writer.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

// stb's writer carries its own deflate, so the same encoder builds for the desktop and the web.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sw {

// The caller must keep x and y inside the image. Bytes 1, 2, 3, 4 read as 0x01020304.
uint32_t RgbaImage::PixelAt(int x, int y) const {
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return {};
  std::vector<uint8_t> out;
  // stb takes a plain function pointer, so the lambda captures nothing and reaches out through
  // context.
  auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size);
  };
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4))
    return {};
  return out;
}

Expected<> WritePng(const std::string& path, const RgbaImage& image) {
  std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) return Fail(path + ": empty or inconsistent image");
  std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return Fail(fmt::format("{}: cannot write: {}", path, std::strerror(errno)));
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the && so the file is closed even after a short write; it also flushes,
  // so it can fail itself.
  written = (std::fclose(f) == 0) && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Copied before remove, which may overwrite errno.
    std::string why = std::strerror(errno);
    std::remove(temporary.c_str());
    return Fail(fmt::format("{}: cannot write: {}", path, why));
  }
  return {};
}

}  // namespace sw
