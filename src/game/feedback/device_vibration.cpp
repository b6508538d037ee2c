/*
 * Asks Progress for the setting on each call, keeping no copy here.
 */
#include "game/feedback/device_vibration.h"

#include "game/progress/progress.h"
#include "platform/sdk/vibration.h"

namespace stackway {

void DeviceVibration::Vibrate() {
  if (Progress::IsOnVibrate()) sw::Vibration::Vibrate(kMilliseconds);
}

}  // namespace stackway
