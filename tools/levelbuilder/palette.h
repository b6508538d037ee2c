// The generated materials, textures and animation clips: every colour of the level content in
// one place.
#pragma once

#include <map>
#include <string>

#include "engine_components.h"
#include "json_style.h"

namespace levelbuilder::palette {

// The game's colours, in the order of their values (Blue, Red, Yellow, Green).
constexpr int kColorCount = 4;
extern const char* const kColorNames[kColorCount];

std::string FieldBrick(int color);  // a cell's material when shown in that colour
std::string StackBrick(int color);  // a brick on a car's stack
std::string CarTexture(int color);  // the car body texture
std::string Multiplier(int value);  // the multiplier walls of the finish, 1 to 10
constexpr int kMultiplierCount = 10;

// A colour theme of the level world: the colours it gives the shared world materials, and its sky.
struct Theme {
  const char* name;
  std::map<std::string, Rgba> tints;  // world material name -> colour
  Rgba skyTop, skyHorizon, skyBottom;
};
// The themes take turns over the level ranges, kLevelsPerTheme levels each: one, so the second
// level already looks different from the first.
constexpr int kLevelsPerTheme = 1;
const Theme& ThemeOfLevel(int index);
std::string Sky(const Theme& theme);  // the theme's sky material

// assets/<name>.json contents by name.
std::map<std::string, Json> Assets();

}  // namespace levelbuilder::palette
