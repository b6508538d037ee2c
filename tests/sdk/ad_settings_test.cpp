/*
 * Checks how ad settings are put together from the content folder and an optional ads.json in the
 * data folder, and how a fill chance becomes a yes or no. The loading tests read into a local
 * object, so the quick settings the fixture installs play no part in them. A faulty override is
 * dropped as a whole and leaves one log line. The drawing tests use the shared random source and
 * seed it themselves before they rely on its sequence.
 */
#include "platform/sdk/ad_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/random.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using nlohmann::json;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdSettings;
using sdk::ShowOutcome;

using AdSettingsTest = SdkTest;

TEST_F(AdSettingsTest, TheShippedFileDescribesBothNetworks) {
  AdSettings settings = AdSettings::Load(ContentDir(), folder_.path());
  // The capture was cleared before the fixture started the SDK, so this covers that start as well
  // as the load: a data folder without an ads.json is not worth a log line.
  EXPECT_TRUE(Debug::Captured().empty());
  const auto& rewarded = settings.behaviour(AdNetwork::UnityAds, AdFormat::Rewarded);
  EXPECT_EQ(rewarded.fill, 1);
  EXPECT_EQ(rewarded.outcome, ShowOutcome::Finished);
  EXPECT_GT(rewarded.length, 0);
  EXPECT_EQ(settings.unityPlacements.at("rewarded"), AdFormat::Rewarded);
  EXPECT_EQ(settings.unityPlacements.at("banner"), AdFormat::Banner);
}

// Fields the override leaves out keep their content values. Here "never" reads as a fill of 0, the
// rewarded length stays 15, and the three placements survive although the override has a unityads
// section without any.
TEST_F(AdSettingsTest, TheDataFolderCopyOverridesFieldByField) {
  WriteFile(folder_.path() / "ads.json",
            R"({"admob": {"rewarded": {"fill": "never", "outcome": "skipped"}},
                "unityads": {"interstitial": {"fill": 0.25}}})");
  AdSettings settings = AdSettings::Load(ContentDir(), folder_.path());
  const auto& admob = settings.behaviour(AdNetwork::AdMob, AdFormat::Rewarded);
  EXPECT_EQ(admob.fill, 0);
  EXPECT_EQ(admob.outcome, ShowOutcome::Skipped);
  EXPECT_EQ(admob.length, 15);  // from the content file
  EXPECT_EQ(settings.behaviour(AdNetwork::UnityAds, AdFormat::Interstitial).fill, 0.25);
  EXPECT_EQ(settings.unityPlacements.size(), 3u);
}

TEST_F(AdSettingsTest, ABadOverrideIsNamedAndIgnoredWhole) {
  struct Case {
    std::string document;
    const char* named;
  };
  // Each document has one fault, paired with the path or phrase the log must name. The number
  // 1e400 is too large for a double and is reported as bad JSON, and the 100000 brackets must end
  // in a message, not in exhausted recursion.
  const Case cases[] = {
      {R"({"admob": {"rewarded": {"fill": "sometimes"}}})", "admob.rewarded.fill"},
      {R"({"admob": {"rewarded": {"fill": 1.5}}})", "admob.rewarded.fill"},
      {R"({"unityads": {"banner": {"latency": -1}}})", "unityads.banner.latency"},
      {R"({"unityads": {"banner": {"length": "long"}}})", "unityads.banner.length"},
      {R"({"admob": {"interstitial": {"outcome": "Finished"}}})", "admob.interstitial.outcome"},
      {R"({"admob": {"video": {}}})", "admob.video: unknown field"},
      {R"({"admob": {"banner": {"fil": 1}}})", "admob.banner.fil: unknown field"},
      {R"({"admob": {"placements": {}}})", "admob.placements: unknown field"},
      {R"({"unityads": {"placements": {"x": "video"}}})", "unityads.placements.x"},
      {R"({"unityads": {"placements": {"": "banner"}}})", "unityads.placements"},
      {R"({"ironsource": {}})", "ironsource: unknown field"},
      {R"({"admob": [1]})", "admob: expected an object"},
      {R"([1, 2])", "expected a JSON object"},
      {R"({"admob": )", "not valid JSON"},
      {R"({"unityads": {"banner": {"latency": 1e400}}})", "not valid JSON"},
      {R"({"admob": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "nested more than 256 deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    // Without this the lines of earlier cases would add up, and the count of exactly one below
    // would fail from the second case on.
    Debug::ClearCapture();
    WriteFile(folder_.path() / "ads.json", c.document);
    AdSettings settings = AdSettings::Load(ContentDir(), folder_.path());
    auto lines = LogLinesWith((folder_.path() / "ads.json").string());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    // Nothing of the bad file is taken, the content file still is.
    EXPECT_EQ(settings.behaviour(AdNetwork::AdMob, AdFormat::Rewarded).fill, 1);
    EXPECT_EQ(settings.behaviour(AdNetwork::UnityAds, AdFormat::Banner).latency, 1);
    EXPECT_EQ(settings.unityPlacements.size(), 3u);
  }
}

// With both folders lacking the file, the built-in defaults apply silently: a fill of 1, a latency
// of 1 and no placements at all.
TEST_F(AdSettingsTest, WithoutAnyFileEveryAdFillsAfterASecond) {
  TempFolder emptyContent;
  AdSettings settings = AdSettings::Load(emptyContent.path(), folder_.path());
  EXPECT_TRUE(Debug::Captured().empty());
  const auto& b = settings.behaviour(AdNetwork::AdMob, AdFormat::Interstitial);
  EXPECT_EQ(b.fill, 1);
  EXPECT_EQ(b.latency, 1);
  EXPECT_TRUE(settings.unityPlacements.empty());
}

TEST_F(AdSettingsTest, AChanceOfFillIsDrawnFromTheSeededSource) {
  sdk::AdBehaviour half{.fill = 0.5};
  // Seeds anew on each call, so two calls must give the same 400 characters.
  auto draw = [&] {
    Random::InitState(42);
    std::string fills;
    for (int i = 0; i < 400; ++i)
      fills += half.DrawFill() ? '1' : '0';
    return fills;
  };
  std::string first = draw();
  EXPECT_EQ(first, draw());
  auto filled = std::count(first.begin(), first.end(), '1');
  // An even chance gives about 200 fills in 400 draws with a standard deviation of 10, so the
  // bounds lie five deviations out. The fixed seed keeps the count the same on every run.
  EXPECT_GT(filled, 150);
  EXPECT_LT(filled, 250);
}

// Takes the first value after seed 7, seeds again, and expects that same value after both calls.
// Had either call drawn, the second value of the sequence would come out instead.
TEST_F(AdSettingsTest, AlwaysAndNeverTakeNoDrawFromTheSource) {
  Random::InitState(7);
  uint64_t expected = Random::NextBits();
  Random::InitState(7);
  EXPECT_TRUE(sdk::AdBehaviour{.fill = 1}.DrawFill());
  EXPECT_FALSE(sdk::AdBehaviour{.fill = 0}.DrawFill());
  EXPECT_EQ(Random::NextBits(), expected);
}

}  // namespace
}  // namespace sw::testing
