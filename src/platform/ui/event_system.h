// How presses reach the interface. Each frame, right after input is read, every finger that went
// down is tested against the graphics that catch presses, topmost first (canvases by drawing
// order, later elements over earlier ones). The press goes to the nearest control (button,
// text input) at or above the graphic hit: the object carrying it receives OnPointerDown, and an
// interactable control is held by that finger. When the finger comes up the control hears it,
// with whether the finger is still over it; a button then clicks. A finger that begins on no
// graphic belongs to the game (the joystick, the touch events).
//
// The current selection is the button whose click hooks are running, else the focused text
// input, else what code selected; a scene load clears it.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/touch.h"
#include "platform/math/vector2.h"

namespace sw {

class Graphic;
class Selectable;

class EventSystem final : public System {
 public:
  EventSystem();
  ~EventSystem() override;

  [[nodiscard]] int order() const override { return SystemOrder::Ui; }
  void BeginFrame() override;
  void SceneUnloaded() override;

  // Takes in one frame's touches (BeginFrame passes the input room's).
  static void Process(const std::vector<Touch>& touches);

  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* selected);
  // The topmost graphic that catches presses at a screen point, or nullptr.
  [[nodiscard]] static Graphic* RaycastTop(Vector2 screen);
  // The control a press at a screen point would reach, or nullptr.
  static Selectable* ControlAt(Vector2 screen);
  // Forgets every held press and the selection.
  static void Reset();

  // Makes `selected` the current selection for the scope's lifetime (a click's hooks).
  class SelectionScope {
   public:
    explicit SelectionScope(GameObject& selected);
    ~SelectionScope();
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;
  };
};

}  // namespace sw
