#include "game/ui/rate.h"

#include <string>

#include "game/progress/prefbs.h"
#include "platform/sdk/application.h"

namespace stackway {

void Rate::Rate_App() {
  sw::Application::OpenURL("market://details?id=" + sw::Application::identifier());
  Prefbs::isRated(true);
}

}  // namespace stackway
