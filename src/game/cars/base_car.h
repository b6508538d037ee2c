// The body shared by every car of a level, the player's (Car) and the rivals' (Enemy): the link
// to its physics body and object layout, the speed model, the brick stack and its two pickup
// rules, bridge driving with the brick-laying routine, contacts and brick loss, and the finish
// throw. The two car kinds differ at a few points, which they give through the virtual hooks at
// the end of the class.
//
// Object layout the car templates keep: the car's own object carries a PhysicsBody, a
// CapsuleCollider and a Car or Enemy; child 4 is the collector (stacked bricks hang under it),
// child 2 the wheel group (its children 2 and 3 are the front wheels), child 0 carries the power
// aura and the player's enlarged brick trigger. CarTurnPoint marks the point the car turns about.
#pragma once

#include <vector>

#include "game/core/game_colors.h"
#include "game/level/bridge.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_body.h"

namespace stackway {

class Brick;
class CarEffects;
class PowerObject;

// Handlers of BaseCar::CarHasStopped take nothing and return nothing.
using CarHasStopEventHandler = sw::Event<>;

class BaseCar : public sw::Behaviour {
 public:
  // Raised once, when the player's car completes the level's last bridge.
  static inline CarHasStopEventHandler CarHasStopped;
  // Raised when the player's car has crossed a bridge onto the next platform (the panel room
  // opens its bridge-complete panel).
  static inline sw::Event<> PlayerCrossedBridge;
  // Raised when a rival completes the last bridge first: the player has lost.
  static inline sw::Event<> RivalFinishedFirst;

  sw::Ref<sw::PhysicsBody> rigidbody;
  GameColors myColor = GameColors::Blue;
  sw::Ref<sw::Transform> collector;
  bool inBridge = false;
  // +1: along the bridge's forward direction, laying bricks; -1: backing off.
  int bridgeDirection = 1;

 private:
  sw::Ref<sw::Transform> CarTurnPoint;

 public:
  float acceleration = 0;  // speed gained per second while accelerating
  float drag = 500;        // speed lost per second while not accelerating
  float midSpeed = 0;      // top speed

 protected:
  float turnSpeed = 0.7f;  // seconds of the player's steering turn

 public:
  float loadValue = 5;  // speed lost per stacked brick

 protected:
  // The driving velocity of the last physics step, without gravity.
  sw::Vector3 velocity;

 public:
  float currentSpeed = 0;

 protected:
  bool speedType = false;  // true: accelerating; false: slowing down by drag
  sw::Vector3 firstPos;    // the player's reference touch position, in pixels
  float changeTime = 0;
  int bridgeId = -1;  // a rival's chosen bridge on its platform; -1: none

 public:
  sw::Ref<sw::Transform> leftFrontTire;
  sw::Ref<sw::Transform> rightFrontTire;

 protected:
  bool inWayStarting = false;  // the laying routine runs; clearing it ends the routine

 public:
  sw::Ref<Bridge> bridge;  // the bridge entered last

 protected:
  // The stack, bottom brick first.
  std::vector<sw::Ref<sw::GameObject>> carBricks;
  int onPlatformIndex = 0;

 public:
  bool hasDestroyingPower = false;
  bool hasNoDestroyingPower = false;

 private:
  bool finished = false;  // written by Bridge::AddWay

 protected:
  bool gameFinished = false;

 public:
  bool isThrowing = false;
  // The thrown car has come down on the multiplier field.
  bool Landed() const { return !isPlaying; }

 protected:
  bool isPlaying = true;  // false once the car has hit the final multiplier

 public:
  sw::Ref<sw::GameObject> lastPowerObject;  // the aura of the power the car holds
  int id = 0;                               // a rival's model: position in the car catalogue

 protected:
  int index = 0;
  int bridgeIndex = 0;       // tile at which the laying routine starts
  float bridgeDistance = 0;  // progress with which the laying routine starts

 private:
  float distance = 0;  // progress along z since the last tile
  int _index = 0;      // next tile to lay

 protected:
  float throwSpeed = 0;

 public:
  int GetBricksCount() const { return static_cast<int>(carBricks.size()); }
  float MidSpeed() const { return midSpeed; }
  void MidSpeed(float value) { midSpeed = value; }
  float Acceleration() const { return acceleration; }
  void Acceleration(float value) { acceleration = value; }
  float Load() const { return loadValue; }
  void Load(float value) { loadValue = value; }
  sw::Vector3 _CarTurnPoint() const;
  int PlatformIndex() const { return onPlatformIndex; }
  bool InBridge() const { return inBridge; }
  // A car goes onto a bridge only from the platform it is on: driven back over a finished
  // bridge, it must not lay that bridge again and count it as the one it is on.
  bool TakesBridge(const Bridge& bridge) const;
  int BridgeId() const { return bridgeId; }
  void BridgeId(int value) { bridgeId = value; }

  // Shifts the car's geometry so that it turns about the middle of its origin and turn point.
  void GetActiveLod();
  // Loads top speed, acceleration and load of catalogue entry `id` (a list position).
  void GetSpeed(int id);
  // Free driving on a platform, once per physics step.
  void MoveInFree();

  // Bridge driving, once per physics step while on a bridge: starts the laying routine.
  void MoveInBridge();
  // Turns about and backs off the bridge; `time` is the turning time in seconds.
  void ChangeDirectionOnBridge(float time);
  // The laying routine: one brick per 1.1 units of forward travel.
  sw::Routine CreateWayEnumerator();

  // The whole stack drops onto the field, unless the car holds the NonDestroy power.
  void FallBricks();
  // Spends the top brick in the finish run; the stack must not be empty.
  void BrickDestroy();
  // Throws the car forward at the end of the finish run.
  void Throw(int speedIndex);
  // The multiplier at the landing spot: the number before the "x" in the name of the object
  // to the car's left, 20 when nothing is there, 0 when the name does not start with a number.
  int FinishPoint();

  void OnCreate() override;
  void OnFrame() override;
  void OnContactBegin(sw::Collision& collision) override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("rigidbody", &BaseCar::rigidbody);
    t.Field("myColor", &BaseCar::myColor);
    t.Field("collector", &BaseCar::collector);
    t.Field("inBridge", &BaseCar::inBridge);
    t.Field("bridgeDirection", &BaseCar::bridgeDirection);
    t.Field("CarTurnPoint", &BaseCar::CarTurnPoint);
    t.Field("acceleraty", &BaseCar::acceleration);
    t.Field("drag", &BaseCar::drag);
    t.Field("midSpeed", &BaseCar::midSpeed);
    t.Field("loadValue", &BaseCar::loadValue);
    t.Field("currendSpeed", &BaseCar::currentSpeed);
    t.Field("leftFrontTire", &BaseCar::leftFrontTire);
    t.Field("rightFrontTire", &BaseCar::rightFrontTire);
    t.Field("bridge", &BaseCar::bridge);
    t.Field("hasDestroyingPower", &BaseCar::hasDestroyingPower);
    t.Field("hasNoDestroyingPower", &BaseCar::hasNoDestroyingPower);
    t.Field("isThrowing", &BaseCar::isThrowing);
    t.Field("lastPowerObject", &BaseCar::lastPowerObject);
    t.Field("id", &BaseCar::id);
  }

 protected:
  // The brick pickup: a field brick of this car's colour, or a neutral one, joins the stack;
  // a brick of another colour is left alone. True when the brick was taken.
  bool PickUpBrick(Brick& brick);
  // The power pickup: the car takes the pickup's power and the pickup leaves the field.
  void PickUpPower(PowerObject& power);

  // The kind hooks. The player's car tracks its tile while backing, plays sounds and
  // vibrates; a rival steers by target points, which the two decisions below set.
  virtual bool IsPlayerCar() const { return false; }
  virtual void DecideForward() {}
  virtual void DecideBackward() {}

  void SetLayer(const char* layer);

 private:
  // Drops stack entries whose bricks are gone; true when a live brick is left on top.
  bool DropDeadTop();
  // The tile just laid was the bridge's last: on to the next platform, or the level's end.
  void BridgeCompleted();
  void CrossToNextPlatform();
  void CompleteLastBridge();
  void LaidBrickFeedback();
  void CarContact(BaseCar& other);
  void StoneContact();
  void FinishXContact();
  void CollisionFeedback();
  void ShedBrick(sw::GameObject& brick);
  // A brick of the stack leaves play: back to the level's BrickCreator (or destroyed).
  static void ParkBrick(sw::GameObject& brick);

  sw::Ref<CarEffects> effects;  // what the car shows of its pickups and bumps; may be none
};

}  // namespace stackway
