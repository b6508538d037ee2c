// The bot's runs with the ad networks set by the data folder's ads.json: with nothing to fill on
// either network no ad comes on screen, and the game plays exactly as it does with ads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/preferences_store.h"
#include "play_game.h"
#include "support/temp_folder.h"

namespace stackway::test {
namespace {

namespace fs = std::filesystem;

// Plays `levels` levels with the bot in data folder `data`, its log kept.
PlayResult Play(const fs::path& data, int levels) {
  return PlayGame("--levels " + std::to_string(levels) + " --seed 3 --data-dir " + data.string(),
                  data / "stderr.log");
}

class AdsAutoplayTest : public ::testing::Test {
 protected:
  fs::path Folder(const std::string& name) {
    fs::create_directories(dir_.path() / name);
    return dir_.path() / name;
  }

  sw::testing::TempFolder dir_{"stackway-e2e-ads"};
};

TEST_F(AdsAutoplayTest, WithNothingToFillNoAdShowsAndPlayGoesOnUnchanged) {
  fs::path empty = Folder("empty");
  std::ofstream(empty / "ads.json") << R"({
    "admob": {"banner": {"fill": "never"}, "interstitial": {"fill": "never"},
              "rewarded": {"fill": "never"}},
    "unityads": {"banner": {"fill": "never"}, "interstitial": {"fill": "never"},
                 "rewarded": {"fill": "never"}}})";
  PlayResult withAds = Play(Folder("ads"), 2);
  PlayResult without = Play(empty, 2);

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

// Level 2's end offers the next car while the coins fall short of its price: the bot watches
// the rewarded ad in the garage; a finished ad unlocks and selects the car, a skipped one does not.
TEST_F(AdsAutoplayTest, GarageOfferTakenThroughARewardedAdOnlyWhenTheAdFinishes) {
  fs::path skipping = Folder("skipping");
  std::ofstream(skipping / "ads.json") << R"({"admob": {"rewarded": {"outcome": "skipped"}},
    "unityads": {"rewarded": {"outcome": "skipped"}}})";
  fs::path finishing = Folder("finishing");
  PlayResult paid = Play(finishing, 3);
  PlayResult unpaid = Play(skipping, 3);
  ASSERT_EQ(paid.exitCode, 0);
  ASSERT_EQ(unpaid.exitCode, 0);
  ASSERT_TRUE(paid.Logged("rewarded 'test-admob-rewarded-android': user earned reward"));
  {
    sw::PreferencesStore store(finishing);
    EXPECT_EQ(store.GetInt("car1"), 1) << "the offered car is unlocked";
    EXPECT_EQ(store.GetInt("yourCar"), 1) << "and selected";
  }
  EXPECT_TRUE(unpaid.Logged("rewarded")) << "the skipping run showed its ad too";
  sw::PreferencesStore store(skipping);
  EXPECT_EQ(store.GetInt("car1"), 0);
  EXPECT_EQ(store.GetInt("yourCar"), 0);
}

}  // namespace
}  // namespace stackway::test
