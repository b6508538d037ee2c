// The level world's handles on the cars, which live in the cars room built on top of this one:
// that room fills these in when it registers its types, so the level room never depends on it.
// Until then (or in tests that leave them empty) the level simply sees no car behaviour.
#pragma once

#include <functional>

namespace sw {
class GameObject;
class Transform;
}  // namespace sw

namespace stackway {

class Enemy;

struct CarLinks {
  // A rival's current platform index and chosen bridge id, for re-seating rivals on bridges.
  static inline std::function<int(const Enemy&)> onPlatformIndex;
  static inline std::function<int(const Enemy&)> bridgeId;
  static inline std::function<void(Enemy&, int)> setBridgeId;
  // The bridge the player's car entered last.
  static inline std::function<int()> ourCarLastBridge;
  // Gives the power of a pickup to the car: `aura` is the effect cloned onto `car`.
  static inline std::function<void(sw::GameObject& aura, sw::Transform& car, bool destroying)>
      givePower;
  // A level start restarts the rivals' colour counter.
  static inline std::function<void()> resetRivalColors;

  static bool Ready() { return onPlatformIndex && bridgeId && setBridgeId && ourCarLastBridge; }
};

}  // namespace stackway
