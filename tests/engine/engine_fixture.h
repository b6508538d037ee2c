#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "probe.h"

namespace sw::test {

// A fresh engine on the test fixtures, with physics steps of exactly one frame.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCapture();
    RegisterTestTypes();
    Journal().clear();
    EngineOptions o;
    o.contentDir = ENGINE_FIXTURES;
    o.frameTime = 0.02;
    engine = std::make_unique<Engine>(o);
  }
  void TearDown() override { engine.reset(); }

  static bool Logged(const std::string& entry) {
    auto& j = Journal();
    return std::find(j.begin(), j.end(), entry) != j.end();
  }

  std::unique_ptr<Engine> engine;
};

}  // namespace sw::test
