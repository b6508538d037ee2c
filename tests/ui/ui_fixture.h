// An engine on the UI fixtures with input and the interface's event system, and a recorder
// component that buttons and inputs call in the fixture scenes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_element_types.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"
#include "support/expected_assertions.h"

namespace sw::test {

// Records what reached it: clicks (with the selection at that moment) and presses.
class Recorder final : public Behaviour {
 public:
  static inline std::vector<std::string> log;

  void Clicked() {
    GameObject* selected = EventSystem::currentSelectedGameObject();
    log.push_back("click:" + (selected ? selected->name() : std::string("none")));
  }
  void Named(const std::string& what) { log.push_back(what); }
  void OnPointerDown(const PointerEvent&) override { log.push_back("down:" + gameObject().name()); }

  template <class Info>
  static void Describe(Info& t) {
    t.Method("Clicked", &Recorder::Clicked);
    t.Method("Named", &Recorder::Named);
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Input::Reset();
    RegisterUiControlTypes();
    RegisterUiElementTypes();
    RegisterRenderTypes();
    RegisterComponent<Recorder>("Recorder");
    Recorder::log.clear();
    EngineOptions o;
    o.contentDir = UI_FIXTURES;
    engine = std::make_unique<Engine>(o);
    engine->Install<InputSystem>();
    engine->Install<UiSystem>();
    engine->Install<EventSystem>();
  }
  void TearDown() override {
    engine.reset();
    Input::Reset();
  }

  // Loads `scene` and runs one frame so that everything has started.
  void Load(const std::string& scene) {
    ASSERT_TRUE(Succeeded(engine->LoadSceneNow(scene)));
    engine->Frame();
  }
  // A tap at `p` (down next frame, up the frame after), then frames until it is over.
  void TapAt(Vector2 p) {
    Input::script().Tap(engine->time().frameCount + 1, p);
    engine->RunFrames(3);
  }

  std::unique_ptr<Engine> engine;
};

}  // namespace sw::test
