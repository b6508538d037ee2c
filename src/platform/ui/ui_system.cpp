#include "platform/ui/ui_system.h"

#include "platform/input/input.h"
#include "platform/ui/joystick.h"

namespace sw {

void UiSystem::BeginFrame() {
  Joystick::TrackAll(Input::touches());
}

}  // namespace sw
