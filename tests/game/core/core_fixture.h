// An engine on a small content folder and a fresh preferences store of its own, per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/types.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/render_system.h"
#include "platform/storage/preferences.h"
#include "support/temp_folder.h"

namespace stackway::test {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::RegisterRenderTypes();
    RegisterCoreTypes();
    sw::Preferences::Open(folder_.path());
    sw::EngineOptions o;
    o.contentDir = ContentDir();
    engine = std::make_unique<sw::Engine>(o);
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    engine.reset();
    sw::Preferences::Close();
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
  sw::testing::TempFolder folder_{"stackway-core"};
};

}  // namespace stackway::test
