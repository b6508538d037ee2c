// Pressing a control by its object's name the way a finger would: the tap goes into the scripted
// input at the control's centre and takes the same pointer path as a touch (tests and the
// autoplay bot never call a button's hooks directly).
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/vector2.h"

namespace sw {

class Selectable;

// The topmost showing control (button, text input) on an object named `objectName`, or nullptr.
[[nodiscard]] Selectable* FindControl(std::string_view objectName);
// The screen centre of that control when a press there would reach it (nothing covers it).
std::optional<Vector2> ControlCentre(std::string_view objectName);
// Queues a tap at the control's centre: the finger goes down in the next frame and up
// `holdFrames` later. False, and nothing queued, when no reachable control has that name.
bool TapControl(std::string_view objectName, int holdFrames = 1);

}  // namespace sw
