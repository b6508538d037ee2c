/*
 * Registers Joystick under its name, separately from the elements in RegisterUiElementTypes.
 */
#include "platform/ui/ui_types.h"

#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"
#include "platform/ui/joystick.h"

namespace sw {

void RegisterUiControlTypes() {
  RegisterComponent<Joystick>("Joystick");
}

}  // namespace sw
