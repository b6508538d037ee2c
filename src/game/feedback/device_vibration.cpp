/*
 * Reads the vibration setting on each request, so a change applies from the next one.
 */
#include "game/feedback/device_vibration.h"

#include "game/progress/prefbs.h"
#include "platform/sdk/vibration.h"

namespace stackway {

void DeviceVibration::Vibrate() {
  if (Prefbs::IsOnVibrate()) sw::Vibration::Vibrate(kMilliseconds);
}

}  // namespace stackway
