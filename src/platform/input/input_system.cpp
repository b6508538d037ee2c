/*
 * Feeds the script first, since the fold takes only events already queued.
 */
#include "platform/input/input_system.h"

#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace sw {

void InputSystem::BeginFrame() {
  Input::script().Feed(Time::frameCount(), Input::state());
  Input::state().BeginFrame();
}

}  // namespace sw
