// What the scene's parts find of its input: the touch events of the scene's TouchSystem (only it
// raises them, once per frame at most each), that TouchSystem (for the touch's position) and the
// scene's InputManager, both registered as they are created. A scene service
// (platform/engine/scene_services.h): one per scene, so the listeners of one level never hear the
// next.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace stackway {

class InputManager;
class TouchSystem;

struct InputContext {
  sw::Event<TouchSystem> touchDown;  // a finger went down
  sw::Event<TouchSystem> touching;   // it moved (the distances are already updated)
  sw::Event<TouchSystem> touchUp;    // it went up
  sw::Ref<TouchSystem> touch;        // the last one made in the scene, or none
  sw::Ref<InputManager> input;       // the last one made in the scene, or none
};

}  // namespace stackway
