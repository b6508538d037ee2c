// A fresh engine with the input and UI systems and the input types, driven by scripted input.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/input/types.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_system.h"

namespace stackway::test {

class InputTest : public ::testing::Test {
 protected:
  using Kind = sw::TouchEvent::Kind;

  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Input::Reset();
    RegisterInputTypes();
    sw::EngineOptions o;
    o.contentDir = INPUT_FIXTURES;
    o.frameTime = 0.02;
    engine = std::make_unique<sw::Engine>(o);
    engine->Install<sw::InputSystem>();
    engine->Install<sw::UiSystem>();
  }
  void TearDown() override {
    engine.reset();
    sw::Input::Reset();
  }

  // Queues events for the next frame and runs it.
  void Next(std::initializer_list<sw::InputEvent> events = {}) {
    for (const sw::InputEvent& e : events)
      sw::Input::script().At(sw::Time::frameCount() + 1, e);
    engine->Frame();
  }
  void Next(Kind kind, sw::Vector2 position, int finger = 0) {
    Next({sw::TouchEvent{kind, finger, position}});
  }

  std::unique_ptr<sw::Engine> engine;
};

}  // namespace stackway::test
