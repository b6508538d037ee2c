// The game itself, as CI runs it: `stackway --frames 120 --screenshot` of the main menu and of
// level "0" in a window on the virtual display, each with a fresh data folder.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "png_file.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

struct Shot {
  int exitCode = -1;
  std::string log;
  std::optional<RgbaImage> image;
  int drawCalls = -1;  // as the game reports the frame it saved
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("stackway_shot_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Shot Take(const std::string& scene) {
    std::string png = (dir_ / (scene + ".png")).string();
    std::string command = std::string("'") + STACKWAY_BINARY + "' --scene '" + scene +
                          "' --frames 120 --screenshot '" + png + "' --data-dir '" +
                          (dir_ / "data").string() + "' 2>&1";
    Shot shot;
    if (FILE* out = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (size_t n = std::fread(buffer, 1, sizeof buffer, out))
        shot.log.append(buffer, n);
      int status = pclose(out);
      shot.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    shot.image = ReadPng(png);
    std::smatch m;
    if (std::regex_search(shot.log, m, std::regex("draw calls: (\\d+)")))
      shot.drawCalls = std::stoi(m[1]);
    return shot;
  }
  static bool HasScene(const std::string& scene) {
    return fs::exists(fs::path(STACKWAY_CONTENT) / "scenes" / (scene + ".json"));
  }
  // A blank frame has a handful of colours at most; a real one has many.
  static size_t Colours(const RgbaImage& image) {
    std::set<uint32_t> seen;
    for (int y = 0; y < image.height; y += 2)
      for (int x = 0; x < image.width; x += 2)
        seen.insert(image.PixelAt(x, y) & 0xF8F8F800);
    return seen.size();
  }
  // Pixels of the hue, strength and brightness of the player's blue bricks under the light.
  static int BrickBluePixels(const RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        uint32_t p = image.PixelAt(x, y);
        float r = (p >> 24) / 255.0f, g = ((p >> 16) & 255) / 255.0f, b = ((p >> 8) & 255) / 255.0f;
        float hi = std::max({r, g, b}), lo = std::min({r, g, b});
        if (hi != b || hi < 0.35f || (hi - lo) / hi < 0.45f) continue;
        float hue = 60 * (4 + (r - g) / (hi - lo));
        count += hue > 205 && hue < 232;
      }
    return count;
  }
  // Pixels at full white in every channel: light that saturates there flattens a surface.
  static int WhitePixels(const RgbaImage& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        count += (image.PixelAt(x, y) & 0xF8F8F800) == 0xF8F8F800;
    return count;
  }
  void ExpectAGoodFrame(const Shot& shot) {
    EXPECT_EQ(shot.exitCode, 0) << shot.log;
    ASSERT_TRUE(shot.image) << "no readable screenshot\n" << shot.log;
    EXPECT_EQ(shot.image->width, 540);
    EXPECT_EQ(shot.image->height, 960);
    EXPECT_GT(Colours(*shot.image), 40u) << "the frame is blank";
    EXPECT_GT(shot.drawCalls, 0) << shot.log;
    EXPECT_LT(shot.drawCalls, 30) << "scene and interface together";
  }

  fs::path dir_;
};

TEST_F(ScreenshotTest, TheMainMenu) {
  if (!HasScene("MainMenu")) GTEST_SKIP() << "the content has no MainMenu scene yet";
  ExpectAGoodFrame(Take("MainMenu"));
}

TEST_F(ScreenshotTest, LevelZeroShowsBricksOfThePlayersColour) {
  Shot shot = Take("0");
  ExpectAGoodFrame(shot);
  if (!shot.image) return;
  // A fresh store gives the player blue; the field shows that share of bricks and the car.
  EXPECT_GT(BrickBluePixels(*shot.image), 400);
  // The ground is a light surface under the sun, not a white sheet that hides its shadows (the
  // interface's white text is a small share).
  EXPECT_LT(WhitePixels(*shot.image), shot.image->width * shot.image->height / 20);
}

}  // namespace
}  // namespace sw::test
