#include "platform/sdk/unity_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/ad_screen.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdScreen;
using sdk::ShowOutcome;
using unityads::ShowResult;

// Any result other than Finished or Skipped reads as "failed".
std::string ResultName(ShowResult r) {
  return r == ShowResult::Finished ? "finished" : r == ShowResult::Skipped ? "skipped" : "failed";
}

// Writes down every notification as one short line.
class Recorder : public unityads::Listener {
 public:
  void OnReady(const std::string& placement) override { heard.push_back("ready " + placement); }
  // The message is dropped, so tests check only that an error came and where it falls in the
  // order.
  void OnError(const std::string&) override { heard.push_back("error"); }
  void OnStarted(const std::string& placement) override { heard.push_back("started " + placement); }
  void OnFinished(const std::string& placement, ShowResult result) override {
    heard.push_back("finished " + placement + " " + ResultName(result));
  }
  // Hands over the lines and leaves the list empty, so the next call returns only what was heard
  // since.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  std::vector<std::string> heard;
};

using Lines = std::vector<std::string>;

class UnityAdsTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    unityads::AddListener(&recorder_);
  }
  void TearDown() override {
    unityads::RemoveListener(&recorder_);
    SdkTest::TearDown();
  }
  // Initialised, every placement loaded and its ready notification taken.
  void Ready() {
    unityads::Initialize("1234567", false);
    // The first frame completes initialisation and the second brings the ready notifications of
    // placements with no latency. A placement with a longer latency is still loading when this
    // returns.
    Frames(3);
    recorder_.Take();
  }
  Recorder recorder_;
};

TEST_F(UnityAdsTest, AfterInitialisationEveryKnownPlacementLoadsAndReportsReady) {
  EXPECT_FALSE(unityads::IsReady("rewarded"));
  unityads::Initialize("1234567", false);
  EXPECT_FALSE(unityads::IsInitialized());
  Frames();
  EXPECT_TRUE(unityads::IsInitialized());
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"ready banner", "ready interstitial", "ready rewarded"}));
  EXPECT_TRUE(unityads::IsReady("rewarded"));
}

TEST_F(UnityAdsTest, AShownAdStartsThenFinishesAfterItsLengthAndLoadsAgain) {
  // Fields not named here take the defaults of AdBehaviour, not the values from QuickAds.
  SetBehaviour(AdNetwork::UnityAds, AdFormat::Rewarded, {.latency = 0.5, .length = 3});
  Ready();
  // The load began in the first of Ready's three frames, so 30 more frames carry it past its half
  // second.
  Seconds(0.5);
  EXPECT_EQ(recorder_.Take(), (Lines{"ready rewarded"}));
  ASSERT_TRUE(unityads::IsReady("rewarded"));
  unityads::Show("rewarded");
  EXPECT_TRUE(recorder_.heard.empty());
  EXPECT_FALSE(unityads::IsReady("rewarded"));
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"started rewarded"}));
  // With the frame above this makes 175 frames, short of the 180 that three seconds need; the 12
  // frames further down carry it past the end.
  Seconds(2.9);
  EXPECT_TRUE(recorder_.heard.empty());
  ASSERT_TRUE(AdScreen::Showing());
  EXPECT_EQ(AdScreen::Showing()->network, AdNetwork::UnityAds);
  Seconds(0.2);
  EXPECT_EQ(recorder_.Take(), (Lines{"finished rewarded finished"}));
  Seconds(0.5);
  EXPECT_EQ(recorder_.Take(), (Lines{"ready rewarded"}));
  EXPECT_TRUE(unityads::IsReady("rewarded"));
}

TEST_F(UnityAdsTest, TheConfiguredOutcomeEndsTheShow) {
  struct Case {
    ShowOutcome outcome;
    Lines heard;
  };
  // A failed show never reports a start: it gives an error and a failed finish instead. After each
  // outcome the placement loads again.
  const Case cases[] = {
      {ShowOutcome::Finished,
       {"started interstitial", "finished interstitial finished", "ready interstitial"}},
      {ShowOutcome::Skipped,
       {"started interstitial", "finished interstitial skipped", "ready interstitial"}},
      {ShowOutcome::Failed, {"error", "finished interstitial failed", "ready interstitial"}},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(sdk::OutcomeName(c.outcome)));
    SetBehaviour(AdNetwork::UnityAds, AdFormat::Interstitial,
                 {.latency = 0, .length = 1, .outcome = c.outcome});
    // The interstitial was already loaded before its behaviour changed, by Ready or by the
    // previous case, so the outcome has to come from the settings in force once it is shown, not
    // from those at its load.
    Frames(2);
    ASSERT_TRUE(unityads::IsReady("interstitial"));
    unityads::Show("interstitial");
    // 90 frames cover the one-second ad and the immediate reload after it.
    Seconds(1.5);
    EXPECT_EQ(recorder_.Take(), c.heard);
  }
}

TEST_F(UnityAdsTest, PlacementsThatCannotShowReportAnErrorAndAFailedFinish) {
  Ready();
  // One placement is not in the settings; the other is known and loaded, but a banner cannot be
  // shown full screen.
  const char* cases[] = {"unknown", "banner"};
  for (const char* placement : cases) {
    SCOPED_TRACE(placement);
    unityads::Show(placement);
    Frames();
    EXPECT_EQ(recorder_.Take(), (Lines{"error", std::string("finished ") + placement + " failed"}));
  }
  // Both calls come before any frame runs, so the first must take the screen at once for the
  // second to be refused. The notifications then arrive in the order of the calls.
  unityads::Show("rewarded");
  unityads::Show("interstitial");  // the screen is taken
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"started rewarded", "error", "finished interstitial failed"}));
}

TEST_F(UnityAdsTest, AnEmptyPlacementOrGameIdIsNeverRequested) {
  unityads::Initialize("", false);
  Frames(2);
  EXPECT_FALSE(unityads::IsInitialized());
  EXPECT_EQ(recorder_.Take(), (Lines{"error"}));
  // The rejected empty id does not block a later initialisation with a real one.
  Ready();
  EXPECT_FALSE(unityads::IsReady(""));
  unityads::Show("");
  unityads::ShowBanner("");
  Frames(2);
  EXPECT_TRUE(recorder_.heard.empty());
  EXPECT_FALSE(AdScreen::Showing());
  // IsReady, Show and ShowBanner log one rejection each, and none of them notifies the listeners.
  EXPECT_EQ(LogLinesWith("rejected: empty placement").size(), 3u);
  EXPECT_EQ(LogLinesWith("initialise rejected: empty game id").size(), 1u);
}

TEST_F(UnityAdsTest, APlacementWithoutFillTriesAgainWhenAskedAbout) {
  SetBehaviour(AdNetwork::UnityAds, AdFormat::Rewarded, {.fill = 0, .latency = 0});
  Ready();
  // Exactly one failure after Ready's three frames: the load is not retried until somebody asks
  // about the placement.
  EXPECT_EQ(LogLinesWith("'rewarded': load failed: no fill").size(), 1u);
  SetBehaviour(AdNetwork::UnityAds, AdFormat::Rewarded, {.latency = 0});
  EXPECT_FALSE(unityads::IsReady("rewarded"));  // this asks for a new load
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"ready rewarded"}));
  EXPECT_TRUE(unityads::IsReady("rewarded"));
}

TEST_F(UnityAdsTest, TheBannerStripShowsForAReadyBannerPlacementOnly) {
  SetBehaviour(AdNetwork::UnityAds, AdFormat::Banner, {.latency = 2});
  Ready();
  unityads::ShowBanner("banner");  // not loaded yet
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"error"}));
  EXPECT_TRUE(AdScreen::Banners().empty());
  Seconds(2);
  recorder_.Take();
  // This placement is loaded, so the error comes from its format and not from a missing ad.
  unityads::ShowBanner("rewarded");
  Frames();
  EXPECT_EQ(recorder_.Take(), (Lines{"error"}));
  ASSERT_TRUE(unityads::IsReady("banner"));
  unityads::ShowBanner("banner");
  // No frame is pumped between the call and this check: the strip appears at once, and hiding it
  // works the same way.
  ASSERT_EQ(AdScreen::Banners().size(), 1u);
  EXPECT_EQ(AdScreen::Banners()[0].network, AdNetwork::UnityAds);
  unityads::HideBanner();
  EXPECT_TRUE(AdScreen::Banners().empty());
  EXPECT_TRUE(unityads::IsReady("banner"));  // hiding does not destroy it
}

TEST_F(UnityAdsTest, AListenerRemovedByAnotherIsNotToldAgain) {
  struct Remover : Recorder {
    Recorder* other = nullptr;
    void OnReady(const std::string& placement) override {
      Recorder::OnReady(placement);
      unityads::RemoveListener(other);
    }
  } remover;
  Recorder later;
  // Leaves only the two local listeners, with the remover added first so that it hears each
  // notification before the other.
  unityads::RemoveListener(&recorder_);
  unityads::AddListener(&remover);
  unityads::AddListener(&later);
  remover.other = &later;
  unityads::Initialize("1234567", false);
  Frames(3);
  unityads::RemoveListener(&remover);
  EXPECT_EQ(remover.heard.size(), 3u);
  // Even the first ready notification, during which the removal happens, must skip the removed
  // listener. The remover's second and third calls name a listener that is already gone.
  EXPECT_TRUE(later.heard.empty());
  unityads::AddListener(&recorder_);
}

TEST_F(UnityAdsTest, EveryInitialisationShowAndNotificationIsLogged) {
  Ready();
  unityads::Show("rewarded");
  Seconds(1.5);
  for (const char* line :
       {"ads: UnityAds: initialise game '1234567'", "ads: UnityAds: initialised",
        "ads: UnityAds rewarded 'rewarded': load requested",
        "ads: UnityAds rewarded 'rewarded': ready", "ads: UnityAds rewarded 'rewarded': show",
        "ads: UnityAds rewarded 'rewarded': started",
        "ads: UnityAds rewarded 'rewarded': finished (finished)"}) {
    // The match is on a fragment and asks for at least one line, so repeated loads do not matter
    // here.
    EXPECT_FALSE(LogLinesWith(line).empty()) << line;
  }
}

}  // namespace
}  // namespace sw::testing
