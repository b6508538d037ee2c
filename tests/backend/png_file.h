// Reads back the PNG files the game writes, so tests can look at screenshots.
#pragma once

#include <optional>
#include <string>

#include "platform/render/png_writer.h"

namespace sw::test {

// Nullopt when the file is missing or not a PNG.
std::optional<RgbaImage> ReadPng(const std::string& path);

}  // namespace sw::test
