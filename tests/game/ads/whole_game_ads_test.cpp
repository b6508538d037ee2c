// The whole game on the shipped content, ad manager from the main menu: the level end asks for
// its interstitial, with empty networks play goes on as before, and the garage's car offer can
// be paid with a rewarded ad, tapped as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "game/progress/progress.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/menu_state.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/control_tap.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway::test {
namespace {

using sw::sdk::AdScreen;

class WholeGameAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    game_.reset();
    sw::Debug::SetEcho(true);
  }

  // Starts the game in the main menu, with `adsOverride` as the data folder's ads.json.
  void StartGame(const std::string& adsOverride = "") {
    if (!adsOverride.empty()) std::ofstream(dataDir_.path() / "ads.json") << adsOverride;
    RuntimeOptions options;
    options.dataDir = dataDir_.path().string();
    game_ = std::make_unique<GameRuntime>(options);
    ASSERT_TRUE(Succeeded(game_->engine().LoadSceneNow("MainMenu")));
    Run(3);  // the manager starts the networks and loads its ads
    ASSERT_TRUE(AdsState::Current().manager);
  }
  // Plays level 0 for a while, ends it (won, or lost and retried) and runs until the game is back
  // in the main menu; the number of interstitials that came on screen on the way.
  int EndLevel(bool win) {
    sw::SceneManager::LoadScene("0");
    Run(2);
    PanelManager* panels = sw::SceneService<UiContext>().panels.get();
    EXPECT_NE(panels, nullptr);
    if (!panels) return -1;
    if (win) {
      panels->OpenLevelCompleteMenu();
    } else {
      // The failed panel waits for the player's choice: RETRY leads on.
      panels->OpenLostMenu();
      EXPECT_TRUE(
          game_->engine().RunUntil([&] { return panels->levelLostPanel->activeSelf(); }, 120));
      EXPECT_TRUE(sw::TapControl("Retry"));
    }
    int shown = 0;
    bool wasShowing = false;
    game_->engine().RunUntil(
        [&] {
          bool showing = AdScreen::Showing() != nullptr;
          if (showing && !wasShowing) ++shown;
          wasShowing = showing;
          return !showing && sw::SceneManager::activeSceneName() == "MainMenu";
        },
        60 * 20);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");
    return shown;
  }
  static int LogLines(const std::string& fragment) {
    int n = 0;
    for (const auto& line : sw::Debug::Captured())
      n += line.find(fragment) != std::string::npos;
    return n;
  }
  // Wins level index 1, which offers the second catalogue car, and runs until the garage shows
  // its offer with nothing over it.
  void EnterGarageOffer() {
    sw::SceneManager::LoadScene("1");
    Run(2);
    ASSERT_NE(sw::SceneService<UiContext>().panels.get(), nullptr);
    sw::SceneService<UiContext>().panels.get()->OpenLevelCompleteMenu();
    ASSERT_TRUE(game_->engine().RunUntil(
        [] { return sw::SceneManager::activeSceneName() == "Garage" && !AdScreen::Showing(); },
        60 * 20));
    Run(0.5);
    ASSERT_TRUE(MenuState::Current().garage.rewardedOffer) << "the coins are short";
  }
  // Taps the watch-an-ad button and runs until the rewarded ad has come and gone.
  void WatchRewardedAd() {
    ASSERT_TRUE(sw::TapControl("Rewarded"));
    ASSERT_TRUE(game_->engine().RunUntil([] { return AdScreen::Showing() != nullptr; }, 60));
    EXPECT_EQ(AdScreen::Showing()->format, sw::sdk::AdFormat::Rewarded);
    ASSERT_TRUE(game_->engine().RunUntil([] { return !AdScreen::Showing(); }, 60 * 30));
    Run(1);
  }
  void Run(double seconds) { game_->engine().RunFrames(static_cast<int>(seconds * 60)); }

  std::unique_ptr<GameRuntime> game_;
  sw::testing::TempFolder dataDir_{"stackway-ads-game"};
};

TEST_F(WholeGameAdsTest, EachLevelEndShowsAnInterstitialWhenTheNetworksFill) {
  StartGame();
  EXPECT_EQ(EndLevel(true), 1);
  EXPECT_EQ(EndLevel(false), 1);
  EXPECT_EQ(Progress::LastLevel(), 1);
  EXPECT_EQ(AdScreen::Banners().size(), 1u) << "the AdMob banner shown at start";
  EXPECT_EQ(AdsState::Current().manager->HeightBannerAd(), 50);
}

TEST_F(WholeGameAdsTest, WithNothingToShowPlayGoesOnUnchanged) {
  StartGame(R"({"admob": {"interstitial": {"fill": "never"}, "banner": {"fill": "never"}},
                "unityads": {"interstitial": {"fill": "never"}}})");
  EXPECT_EQ(EndLevel(true), 0);
  EXPECT_EQ(EndLevel(false), 0);
  EXPECT_EQ(Progress::LastLevel(), 1) << "the win counted as ever";
  EXPECT_GE(LogLines("No ad ready to show on Both"), 2);
  EXPECT_TRUE(AdScreen::Banners().empty());
  EXPECT_EQ(AdsState::Current().manager->HeightBannerAd(), 0);
}

TEST_F(WholeGameAdsTest, AFinishedRewardedAdInTheGarageUnlocksAndSelectsTheOfferedCar) {
  StartGame();
  EnterGarageOffer();
  WatchRewardedAd();
  EXPECT_TRUE(Progress::isOpenedCar(1));
  EXPECT_EQ(Progress::SelectedCar(), 1);
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(WholeGameAdsTest, ASkippedRewardedAdInTheGarageUnlocksNothing) {
  StartGame(R"({"admob": {"rewarded": {"outcome": "skipped"}},
                "unityads": {"rewarded": {"outcome": "skipped"}}})");
  EnterGarageOffer();
  WatchRewardedAd();
  EXPECT_FALSE(Progress::isOpenedCar(1));
  EXPECT_EQ(Progress::SelectedCar(), 0);
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "Garage") << "the offer stands";
}

}  // namespace
}  // namespace stackway::test
