// Drives the player's car through one level with a single finger, the way a player would: the
// finger stays down (the car accelerates) and moves about its landing point (the on-screen stick
// steers). It looks only at what is on screen: its car, the bricks of its colour, the bridges.
// Driven as a person drives (DriverStyle::Human), it sees only the bricks the camera shows and
// moves its finger with a person's thumb (thumb.h); as a touch bot it reacts at once, every frame.
#pragma once

#include <random>
#include <vector>

#include "game/bot/thumb.h"
#include "game/core/game_colors.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace stackway {

class Car;
class Platform;

enum class DriverStyle { Touch, Human };

class LevelDriver {
 public:
  explicit LevelDriver(DriverStyle style = DriverStyle::Touch) : style_(style) {}

  // Produces this frame's touch events for the car.
  void Drive(Car& car);
  // Lifts the finger (level over, panel up).
  void Release();

 private:
  sw::Vector3 Target(Car& car, Platform& platform);
  // The bricks of `color` the player can see on `platform`, into visible_.
  void VisibleBricks(const Platform& platform, GameColors color);
  void Steer(sw::Vector3 carPosition, sw::Vector3 target);
  [[nodiscard]] static bool OnScreen(sw::Vector3 world);

  DriverStyle style_;
  Thumb thumb_{20240608};
  double clock_ = 0;  // game seconds since the driver's first frame
  bool fingerDown_ = false;
  sw::Vector2 anchor_;
  float jitter_ = 0.5f / 120;  // of the stick's radius
  int targetBridge_ = -1;
  int startedOnPlatform_ = -1;  // the platform whose bridge the car was last on
  bool lookedAround_ = false;   // the human bot has been to the platform's middle and seen none
  // Stall detection: where the car stood when it stopped getting anywhere.
  sw::Vector3 lastPosition_;
  float stillSeconds_ = 0;
  float recoverSeconds_ = 0;
  sw::Vector3 recoverDirection_;
  // The bot's own draws: the game's random source stays the game's, so a replay of the bot's
  // touches, without the bot, draws the same numbers.
  std::mt19937 random_{20240607};
  std::vector<sw::Vector3> visible_;
};

}  // namespace stackway
