// An engine with the tween system on a 0.02 s frame, so every frame holds one physics step.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace sw::test {

constexpr float kFrame = 0.02f;

class EngineTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    EngineOptions o;
    o.frameTime = kFrame;
    engine = std::make_unique<Engine>(o);
    engine->Install<TweenSystem>();
  }
  void TearDown() override { engine.reset(); }

  // Frames covering `seconds` of game time.
  void Run(float seconds) { engine->RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

  std::unique_ptr<Engine> engine;
};

inline void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

inline void ExpectSameRotation(Quaternion a, Quaternion b) {
  EXPECT_LT(Quaternion::Angle(a, b), 0.05f) << a << " vs " << b;
}

}  // namespace sw::test
