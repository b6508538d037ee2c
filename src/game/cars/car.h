// The player's car: its colour and model come from the player's stored choices; a finger on the
// screen accelerates, moving it steers towards the on-screen joystick's direction (a stick at
// rest and a thumb's tremor of a few pixels steer nothing: the car drives on), and on a
// bridge a vertical swipe turns the car back or sends it forward again. It collects bricks and
// power pickups through its trigger volumes, notices bridges and finish objects, turns its front
// wheels with its heading, and drives the finish run after the last bridge.
#pragma once

#include "game/cars/base_car.h"
#include "platform/engine/event.h"
#include "platform/math/vector3.h"
#include "platform/tween/tween.h"

namespace sw {
class Collider;
class Text;
}  // namespace sw

namespace stackway {

struct InputContext;

class Car : public BaseCar {
 private:
  bool hasTouching = false;

 public:
  // The player's name label over the car; the label sets it when it starts.
  sw::Ref<sw::Text> nameText;
  // Index, in the current platform's bridge list, of the bridge entered last; -1: none.
  int lastBridge = -1;

 private:
  bool noRot = false;
  sw::Vector3 newRotPosition;
  float angleScale = -0.62f;  // pitch step of the finish run, degrees per physics step
  sw::Vector3 oldDirection{0, 0, 1};
  sw::Tween turn_;  // the steering turn under way
  // The stick's direction (x, 0, z) of the last steering move of the finger still down; zero
  // when it has not steered.
  sw::Vector3 heldAim_;
  sw::Vector2 steeredValue_;       // the stick's value when the car last steered; zero at the press
  InputContext* input_ = nullptr;  // the scene's, from the car's start
  // To the scene's touch events, from the car's start.
  sw::Connection touching_;
  sw::Connection touchDown_;
  sw::Connection touchUp_;
  float turnSpeed = 0.7f;  // seconds of the steering turn

 public:
  void OnTouchDown();
  void OnTouching();
  void OnTouchUp();

  // The front-wheel loop: every 0.2 s the wheels turn with the change of heading.
  void SolveAngle();
  // Degrees from `a` to `b`, signed by which side of `n` the turn lies.
  static float SignedAngleBetween(sw::Vector3 a, sw::Vector3 b, sw::Vector3 n);
  // Adds the enlarged brick trigger, so the car collects bricks from further away.
  void CreateCollideForBricks();

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(sw::Collider& other) override;
  void OnTriggerExit(sw::Collider& other) override;

  template <class Info>
  static void Describe(Info& t) {
    BaseCar::Describe(t);
    t.Field("lastBridge", &Car::lastBridge);
  }

 protected:
  [[nodiscard]] bool IsPlayerCar() const override { return true; }

  sw::Vector3 firstPos;  // the reference touch position, in pixels

 private:
  void FinishRun();
  void SwipeOnBridge(sw::Vector3 touch);
  // Whether the finger is still within a tremor of where it last steered (or went down).
  [[nodiscard]] bool Trembling(sw::Vector3 touch) const;
  // Aims the car along the stick; a stick at rest leaves the heading alone.
  void Steer(sw::Vector3 touch);
  // The scene's touch position (TouchSystem), or (0, 0, 0) without one.
  [[nodiscard]] sw::Vector3 TouchPosition() const;
  void TurnTowards(sw::Vector3 target);
  void HoldHeading();
  void EnterBridgeTrigger(Bridge& entered);
  void LeaveBridgeTrigger(Bridge& left);
};

}  // namespace stackway
