// Drives the player's car through one level with a single finger, the way a player would: the
// finger stays down (the car accelerates) and moves about its landing point (the on-screen stick
// steers). It looks only at what is on screen: its car, the bricks of its colour, the bridges.
#pragma once

#include <random>
#include <vector>

#include "game/core/game_colors.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace stackway {

class Car;
class Platform;

class LevelDriver {
 public:
  // Produces this frame's touch events for the car.
  void Drive(Car& car);
  // Lifts the finger (level over, panel up).
  void Release();

 private:
  sw::Vector3 Target(Car& car, Platform& platform);
  // The bricks of `color` the player can see on `platform`, into visible_.
  void VisibleBricks(const Platform& platform, GameColors color);
  void Steer(sw::Vector3 carPosition, sw::Vector3 target);
  void Recover(Car& car);

  bool fingerDown_ = false;
  sw::Vector2 anchor_;
  float jitter_ = 0.5f / 120;  // of the stick's radius
  int targetBridge_ = -1;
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
