/*
 * Builds a fresh engine for each test, with the ads' state and the simulated networks installed,
 * and gives the tests short ways to set up and drive it. A test picks networks and ad behaviour
 * first, then creates the manager, then the pacing component, and moves time on with Run. Results
 * are read from the ads' state, the Wallet, the ad screen and the captured log, so the log helpers
 * depend on the exact wording of the messages.
 */
#include "ads_fixture.h"

#include "game/ads/types.h"
#include "platform/engine/codecs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/sdk/sdk_system.h"
#include "platform/ui/ui_element_types.h"

namespace stackway::test {

using sw::sdk::AdFormat;
using sw::sdk::AdNetwork;

void AdsTest::SetUp() {
  sw::Debug::SetEcho(false);
  // Content names its components by type, so the types are registered before anything is loaded
  // from it.
  RegisterAdsTypes();
  sw::RegisterUiElementTypes();
  sw::RegisterComponent<Wallet>("Wallet");
  sw::EngineOptions o;
  o.contentDir = ContentDir();
  engine = std::make_unique<sw::Engine>(o);
  ads = &engine->Install<AdsState>();  // the ads' state, fresh as in a new app run
  engine->Install<sw::sdk::SdkSystem>(sw::sdk::Folders{engine->contentDir(), folder_.path()});
  sw::sdk::AdSettings quick;
  for (auto network : {AdNetwork::AdMob, AdNetwork::UnityAds})
    for (auto format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
      quick.behaviour(network, format) = {.fill = 1, .latency = 0.5, .length = 1};
  quick.unityPlacements = {{"banner", AdFormat::Banner},
                           {"interstitial", AdFormat::Interstitial},
                           {"rewarded", AdFormat::Rewarded}};
  sw::sdk::AdSettings::Use(quick);
  // Clearing comes last so that lines logged during the set-up don't count in a test's log checks.
  sw::Debug::ClearCapture();
}

void AdsTest::TearDown() {
  // The ads pointer refers to state owned by the engine and must not be used after this.
  engine.reset();
  sw::Debug::SetEcho(true);
}

void AdsTest::UseNetwork(AdFormat format, const std::string& network, const std::string& primary) {
  auto& ids = Settings().androidSettings;
  auto& primaries = Settings().bothSettings.androidPrimary;
  switch (format) {
    case AdFormat::Banner:
      ids.banner_id = network;
      primaries.primarybanner = primary;
      break;
    case AdFormat::Interstitial:
      ids.interstitial_id = network;
      primaries.primaryInterstitial = primary;
      break;
    case AdFormat::Rewarded:
      ids.rewarded_id = network;
      primaries.primaryreward = primary;
      break;
  }
}

// The whole behaviour is replaced, not merged: with {.fill = 0, .latency = 0.5} the length falls
// back to the struct's default, not to the 1 s from SetUp. The settings are copied, changed and
// put back, so the other pairs keep theirs.
void AdsTest::SetBehaviour(AdNetwork network, AdFormat format, sw::sdk::AdBehaviour behaviour) {
  sw::sdk::AdSettings settings = sw::sdk::AdSettings::Current();
  settings.behaviour(network, format) = behaviour;
  sw::sdk::AdSettings::Use(settings);
}

AdsManager* AdsTest::StartManager() {
  auto* manager = sw::GameObject::Create("Ads")->AddComponent<AdsManager>();
  // The component starts during a frame, so without this one the caller would get a manager that
  // has requested nothing yet.
  engine->Frame();
  return manager;
}

AdPacing* AdsTest::StartShow(Wallet* reward, Wallet* level) {
  // Switched off while its fields are set, as the loader would have them before creation.
  sw::GameObject* object = sw::GameObject::Create("AdButtons");
  object->SetActive(false);
  auto* show = object->AddComponent<AdPacing>();
  show->poptext = sw::Resources::LoadTemplate("PopText");
  // The action is found by the name that Wallet::Describe registers, so renaming it there breaks
  // the hooks here.
  if (reward) show->rewardEvent.AddAction(*reward, "Pay");
  if (level) show->levelRewardEvent.AddAction(*level, "Pay");
  object->SetActive(true);
  engine->Frame();
  return show;
}

AdPacing* AdsTest::StartRewardedShow() {
  sw::GameObject* button = sw::Instantiate(*sw::Resources::LoadTemplate("RewardedButton"));
  engine->Frame();
  return button->GetComponent<AdPacing>();
}

Wallet* AdsTest::NewWallet(const std::string& name) {
  return sw::GameObject::Create(name)->AddComponent<Wallet>();
}

void AdsTest::Run(double seconds) {
  // Time is counted in frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so Run(4.9) gives
  // 294 frames even if the product comes out slightly below that.
  engine->RunFrames(static_cast<int>(seconds * 60 + 0.5));
}

bool AdsTest::RunUntil(const std::function<bool()>& done, double seconds) {
  return engine->RunUntil(done, static_cast<int>(seconds * 60 + 0.5));
}

std::vector<std::string> AdsTest::LogLinesWith(const std::string& fragment) {
  std::vector<std::string> lines;
  for (const auto& line : sw::Debug::Captured())
    if (line.find(fragment) != std::string::npos) lines.push_back(line);
  return lines;
}

// For a banner this counts lines containing "ads: AdMob banner 'admob-banner': load requested". It
// works only while the content's AdMob ids follow the pattern "admob-" plus the format's name.
size_t AdsTest::AdMobLoads(AdFormat format) {
  return LogLinesWith("ads: AdMob " + std::string(sw::sdk::FormatName(format)) + " '" + "admob-" +
                      std::string(sw::sdk::FormatName(format)) + "': load requested")
      .size();
}

}  // namespace stackway::test
