// Reads back the PNG files the game writes (8-bit RGBA, unfiltered rows): enough for tests to
// look at screenshots, not a general decoder.
#pragma once

#include <optional>
#include <string>

#include "platform/render/png_writer.h"

namespace sw::test {

// Nullopt when the file is missing or not in that form.
std::optional<RgbaImage> ReadPng(const std::string& path);

}  // namespace sw::test
