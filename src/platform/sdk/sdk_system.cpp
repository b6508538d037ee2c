#include "platform/sdk/sdk_system.h"

#include "platform/input/input.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/dispatcher.h"

namespace sw::sdk {

SdkSystem::SdkSystem(const Folders& folders) {
  Start(folders);
}

SdkSystem::~SdkSystem() {
  Dispatcher::Reset();
}

// The engine's own double clock: the float one loses precision on a long run.
void SdkSystem::Frame() {
  if (Input::state().adClosePressed()) AdScreen::Close();
  Update(Engine::current().time().realtime);
}

}  // namespace sw::sdk
