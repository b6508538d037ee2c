// The UI room's part of the frame: right after input is read, the on-screen controls take in
// the frame's touches, and the focused text field the frame's typing.
#pragma once

#include "platform/engine/engine.h"

namespace sw {

class UiSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Ui; }
  void BeginFrame() override;
};

}  // namespace sw
