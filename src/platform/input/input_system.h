// Plugs the input room into the frame: before anything reads input, the script hands over the
// events due this frame and the state folds everything that arrived into the frame's view.
// Scripted events for frame N arrive in the frame where Time::frameCount() is N.
#pragma once

#include "platform/engine/engine.h"

namespace sw {

class InputSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Input; }
  void BeginFrame() override;
};

}  // namespace sw
