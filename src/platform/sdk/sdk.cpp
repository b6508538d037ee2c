#include "platform/sdk/sdk.h"

#include "platform/sdk/ad_screen.h"
#include "platform/sdk/ad_settings.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/application.h"
#include "platform/sdk/dispatcher.h"
#include "platform/sdk/unity_ads.h"
#include "platform/sdk/vibration.h"
#include "platform/sdk/worker.h"

namespace sw::sdk {

void Start(const Folders& folders) {
  Dispatcher::Reset();
  AdScreen::Reset();
  unityads::Reset();
  AdSettings::Use(AdSettings::Load(folders.content, folders.data));
  analytics::Start(folders.data);
  Application::Start(folders.content, folders.data);
  Vibration::Clear();
  Vibration::UseDevice(nullptr);
}

void Update(double realNow) {
  analytics::Worker::RunPosted();
  Dispatcher::Update(realNow);
  // After the deliveries, so an ad that opened this frame is heard of before it closes.
  AdScreen::Update(realNow);
}

}  // namespace sw::sdk
