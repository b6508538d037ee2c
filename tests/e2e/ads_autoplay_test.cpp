// The bot's runs with the ad networks set by the data folder's ads.json: with nothing to fill on
// either network no ad comes on screen, and the game plays exactly as it does with ads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace stackway::test {
namespace {

namespace fs = std::filesystem;

struct AdRun {
  int exitCode = -1;
  std::vector<std::string> levelLines;
  std::string log;

  bool Logged(const std::string& fragment) const { return log.find(fragment) != std::string::npos; }
};

// Plays `levels` levels with the bot in data folder `data`, its log kept.
AdRun Play(const fs::path& data, int levels) {
  fs::path logFile = data / "stderr.log";
  std::string command = std::string(STACKWAY_BINARY) + " --headless --autoplay --levels " +
                        std::to_string(levels) + " --seed 3 --data-dir " + data.string() + " 2>" +
                        logFile.string();
  AdRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) {
    std::string line(buffer.data());
    if (line.starts_with("level=")) run.levelLines.push_back(line.substr(0, line.size() - 1));
  }
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  run.log = text.str();
  return run;
}

class AdsAutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stackway-e2e-ads-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Folder(const std::string& name) {
    fs::create_directories(dir_ / name);
    return dir_ / name;
  }

  fs::path dir_;
};

TEST_F(AdsAutoplayTest, WithNothingToFillNoAdShowsAndPlayGoesOnUnchanged) {
  fs::path empty = Folder("empty");
  std::ofstream(empty / "ads.json") << R"({
    "admob": {"banner": {"fill": "never"}, "interstitial": {"fill": "never"},
              "rewarded": {"fill": "never"}},
    "unityads": {"banner": {"fill": "never"}, "interstitial": {"fill": "never"},
                 "rewarded": {"fill": "never"}}})";
  AdRun withAds = Play(Folder("ads"), 2);
  AdRun without = Play(empty, 2);

  ASSERT_EQ(withAds.exitCode, 0);
  ASSERT_EQ(without.exitCode, 0);
  EXPECT_TRUE(withAds.Logged("ads: AdMob banner 'test-admob-banner-android': shown"))
      << "the shipped settings show the banner";
  EXPECT_FALSE(without.Logged("': shown")) << "no banner";
  EXPECT_FALSE(without.Logged("': show\n")) << "no full-screen ad";
  EXPECT_TRUE(without.Logged("load failed: no fill"));
  EXPECT_EQ(without.levelLines.size(), 2u);
  EXPECT_EQ(without.levelLines, withAds.levelLines);
}

}  // namespace
}  // namespace stackway::test
