/*
 * Makes the input components known to the engine, each under a string name.
 */
#include "game/input/types.h"

#include "game/input/input_manager.h"
#include "game/input/swipe_screen.h"
#include "game/input/test_controller.h"
#include "game/input/touch_system.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterInputTypes() {
  sw::RegisterComponent<TouchSystem>("TouchSystem");
  sw::RegisterComponent<SwipeScreen>("SwipeScreen");
  // This name is shorter than the class's own, so references by name must use this form.
  sw::RegisterComponent<InputManager>("InputMan");
  sw::RegisterComponent<TestController>("TestController");
}

}  // namespace stackway
