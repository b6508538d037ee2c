// An engine on a small content folder and a fresh preferences store of its own, per test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/types.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"

namespace stackway::test {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::RegisterRenderTypes();
    RegisterCoreTypes();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "stackway-core-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    sw::Preferences::Open(folder_);
    sw::EngineOptions o;
    o.contentDir = ContentDir();
    engine = std::make_unique<sw::Engine>(o);
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    engine.reset();
    sw::Preferences::Close();
    std::filesystem::remove_all(folder_);
    sw::Debug::SetEcho(true);
  }
  virtual std::filesystem::path ContentDir() const { return CORE_FIXTURES; }

  // Error and warning lines logged during the test.
  static std::vector<std::string> Complaints() {
    std::vector<std::string> out;
    for (const auto& line : sw::Debug::Captured())
      if (line.starts_with("error: ") || line.starts_with("warning: ")) out.push_back(line);
    return out;
  }

  std::unique_ptr<sw::Engine> engine;

 private:
  std::filesystem::path folder_;
};

}  // namespace stackway::test
