// Shared by the stand-in tests: a fresh start of every stand-in in a temporary data folder, a
// simulated real-time clock the tests pump frame by frame, and the log capture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/sdk/ad_settings.h"
#include "platform/sdk/sdk.h"
#include "support/temp_folder.h"

namespace sw::testing {

namespace fs = std::filesystem;

inline fs::path ContentDir() {
  const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
  return dir ? fs::path(dir) : fs::path(STACKWAY_DEFAULT_CONTENT_DIR);
}

inline void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::trunc) << text;
}

// Every ad fills at once (latency 0), full-screen ads run one second and finish.
inline sdk::AdSettings QuickAds() {
  sdk::AdSettings settings;
  for (auto network : {sdk::AdNetwork::AdMob, sdk::AdNetwork::UnityAds}) {
    for (auto format :
         {sdk::AdFormat::Banner, sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded}) {
      settings.behaviour(network, format) = {1, 0, 1, sdk::ShowOutcome::Finished};
    }
  }
  settings.unityPlacements = {{"banner", sdk::AdFormat::Banner},
                              {"interstitial", sdk::AdFormat::Interstitial},
                              {"rewarded", sdk::AdFormat::Rewarded}};
  return settings;
}

class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
    sdk::Start({ContentDir(), folder_.path()});
    sdk::AdSettings::Use(QuickAds());
  }
  void TearDown() override {
    sdk::Start({ContentDir(), folder_.path()});  // nothing of this test reaches the next
    Debug::SetEcho(true);
  }

  // Pumps `count` frames of `dt` seconds of real time.
  void Frames(int count = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      now_ += dt;
      sdk::Update(now_);
    }
  }
  // Pumps frames until `seconds` of real time have passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  static void SetBehaviour(sdk::AdNetwork network, sdk::AdFormat format,
                           sdk::AdBehaviour behaviour) {
    sdk::AdSettings settings = sdk::AdSettings::Current();
    settings.behaviour(network, format) = behaviour;
    sdk::AdSettings::Use(settings);
  }

  static std::vector<std::string> LogLinesWith(const std::string& fragment) {
    std::vector<std::string> lines;
    for (const auto& line : Debug::Captured())
      if (line.find(fragment) != std::string::npos) lines.push_back(line);
    return lines;
  }

  TempFolder folder_{"stackway-sdk"};
  double now_ = 0;
};

}  // namespace sw::testing
