/*
 * Feeds the frame's input to the interface: joysticks take the touches first, then the text edits
 * reach InputField in their given order, so a Backspace acts after the typing before it.
 */
#include "platform/ui/ui_system.h"

#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"

namespace sw {

void UiSystem::BeginFrame() {
  Joystick::TrackAll(Input::touches());
  for (const TextEvent& edit : Input::state().textEdits()) {
    switch (edit.kind) {
      case TextEvent::Kind::Type:
        InputField::TypeText(edit.text);
        break;
      case TextEvent::Kind::Backspace:
        InputField::Backspace();
        break;
      case TextEvent::Kind::Submit:
        InputField::Submit();
        break;
    }
  }
}

}  // namespace sw
