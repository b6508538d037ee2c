// Plays the menus' button-click sound when a finger goes down on its button.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class ClickEffect final : public sw::Behaviour {
 public:
  void OnPointerDown(const sw::PointerEvent& event) override;
};

}  // namespace stackway
