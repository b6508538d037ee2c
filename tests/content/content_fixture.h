// The whole game's types and systems on the shipped content folder, with a preferences store of
// its own. Breaches are collected as messages, so a test reports every one at once.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/runtime/game_runtime.h"
#include "platform/engine/log.h"
#include "support/temp_folder.h"

namespace stackway::test {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
    ASSERT_NE(dir, nullptr);
    content_ = dir;
    RuntimeOptions o;
    o.contentDir = content_;
    o.dataDir = data_.path().string();
    runtime_ = std::make_unique<GameRuntime>(o);
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    runtime_.reset();
    sw::Debug::SetEcho(true);
  }

  sw::Engine& engine() { return runtime_->engine(); }
  const std::filesystem::path& content() const { return content_; }

  // The stems of content/<folder>/*.json, sorted.
  std::vector<std::string> Names(const char* folder) const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(content_ / folder))
      if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Error and warning lines logged since the last call.
  static std::vector<std::string> TakeComplaints() {
    std::vector<std::string> out;
    for (const auto& line : sw::Debug::Captured())
      if (line.starts_with("error: ") || line.starts_with("warning: ")) out.push_back(line);
    sw::Debug::ClearCapture();
    return out;
  }

  static std::string Lines(const std::vector<std::string>& breaches) {
    std::string all;
    for (const std::string& b : breaches)
      all += "\n  " + b;
    return all;
  }

 private:
  std::filesystem::path content_;
  sw::testing::TempFolder data_{"stackway-content"};
  std::unique_ptr<GameRuntime> runtime_;
};

}  // namespace stackway::test
