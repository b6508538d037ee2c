// The game's one vibration: 100 ms at three moments of the player's car (a brick picked up, a
// brick laid on a bridge tile, a bump into a car or a "Stone"), only while vibration is on.
#pragma once

namespace stackway {

class DeviceVibration {
 public:
  static constexpr int kMilliseconds = 100;

  // Asks the device's vibration service for kMilliseconds when the vibration setting is on.
  static void Vibrate();
};

}  // namespace stackway
