// An engine on a small content folder with the ad stand-ins in its frame, the ads' state fresh
// (AdsState, installed), and quick stand-in ads: every load fills after 0.5 s of real time and
// a full-screen ad runs 1 s and finishes. Tests set the networks per format in Settings() before
// they create the manager.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_settings.h"
#include "game/ads/ads_state.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/sdk/ad_kinds.h"
#include "platform/sdk/ad_settings.h"
#include "support/temp_folder.h"

namespace stackway::test {

// What a reward hook pays into in these tests.
class Wallet final : public sw::Behaviour {
 public:
  int paid = 0;
  void Pay() { ++paid; }

  template <class Info>
  static void Describe(Info& t) {
    t.Method("Pay", &Wallet::Pay);
  }
};

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual std::filesystem::path ContentDir() const { return ADS_FIXTURES; }

  static AdsSettings& Settings() { return ConfigAsset<AdsSettings>(); }
  // Puts one format (banner, interstitial or rewarded) on `network` with `primary` for "Both".
  static void UseNetwork(sw::sdk::AdFormat format, const std::string& network,
                         const std::string& primary = "AdMob");
  static void SetBehaviour(sw::sdk::AdNetwork network, sw::sdk::AdFormat format,
                           sw::sdk::AdBehaviour behaviour);

  // A manager on an object of its own, created and started.
  AdsManager* StartManager();
  // A pacing component on an object of its own, created and started, its reward hooks paying
  // into `reward` and `level` when given.
  AdPacing* StartShow(Wallet* reward, Wallet* level = nullptr);
  // A pacing component set to take over the reward hook at start; it pays the Wallet on its
  // own object.
  AdPacing* StartRewardedShow();
  static Wallet* NewWallet(const std::string& name = "Wallet");

  // Runs frames for `seconds` of real time (game time too, at scale 1).
  void Run(double seconds);
  // Runs frames until `done` holds, at most `seconds` of real time; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10);

  // Lines with `fragment` logged during the test.
  static std::vector<std::string> LogLinesWith(const std::string& fragment);
  // How many loads of an AdMob format the network was asked for.
  static size_t AdMobLoads(sw::sdk::AdFormat format);

  std::unique_ptr<sw::Engine> engine;
  AdsState* ads = nullptr;  // the engine's

 private:
  sw::testing::TempFolder folder_{"stackway-ads"};
};

}  // namespace stackway::test
