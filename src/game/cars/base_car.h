// The body shared by every car of a level, the player's (Car) and the rivals' (Enemy): the link
// to its physics body and object layout, and the glue between the parts that each own one
// concern: the speed model (speed_model.h), the brick stack and its pickup rule
// (brick_stack.h), the run over a bridge (bridge_run.h), the power it holds (held_power.h) and
// who loses a bump (bump_rule.h). The glue drives on a platform and on a bridge, lays bricks,
// answers contacts, and throws the car at the finish. The two car kinds differ at a few points,
// which they give through the virtual hooks.
//
// Object layout the car templates keep: the car's own object carries a PhysicsBody, a
// CapsuleCollider and a Car or Enemy; child 4 is the collector (stacked bricks hang under it),
// child 2 the wheel group (its children 2 and 3 are the front wheels), child 0 carries the power
// aura and the player's enlarged brick trigger. CarTurnPoint marks the point the car turns about.
#pragma once

#include "game/cars/brick_stack.h"
#include "game/cars/bridge_run.h"
#include "game/cars/held_power.h"
#include "game/cars/speed_model.h"
#include "game/core/game_colors.h"
#include "game/level/bridge.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_body.h"

namespace stackway {

class Brick;
class CarEffects;
struct CarsContext;
class LevelContext;
class PowerObject;

// Raises the cars' events of CarsContext.
class BaseCar : public sw::Behaviour {
 public:
  sw::Ref<sw::PhysicsBody> rigidbody;
  GameColors myColor = GameColors::Blue;
  sw::Ref<sw::Transform> leftFrontTire;
  sw::Ref<sw::Transform> rightFrontTire;
  bool isThrowing = false;
  int id = 0;  // a rival's model: position in the car catalogue

  [[nodiscard]] const SpeedModel& speed() const { return speed_; }
  [[nodiscard]] const BrickStack& stack() const { return stack_; }
  [[nodiscard]] const BridgeRun& bridgeRun() const { return run_; }
  [[nodiscard]] const HeldPower& power() const { return power_; }
  // An aura grants and ends the power through it.
  [[nodiscard]] HeldPower& power() { return power_; }

  [[nodiscard]] int GetBricksCount() const { return stack_.Count(); }
  [[nodiscard]] bool InBridge() const { return run_.On(); }
  [[nodiscard]] int PlatformIndex() const { return onPlatformIndex; }
  [[nodiscard]] int BridgeId() const { return bridgeId; }
  void BridgeId(int value) { bridgeId = value; }
  [[nodiscard]] sw::Vector3 _CarTurnPoint() const;
  // A car goes onto a bridge only from the platform it is on: driven back over a finished
  // bridge, it must not lay that bridge again and count it as the one it is on.
  [[nodiscard]] bool TakesBridge(const Bridge& bridge) const;
  // The thrown car has come down on the multiplier field.
  [[nodiscard]] bool Landed() const { return !isPlaying; }

  // Shifts the car's geometry so that it turns about the middle of its origin and turn point.
  void GetActiveLod();
  // Loads top speed, acceleration and load of catalogue entry `id` (a list position).
  void GetSpeed(int id);
  // Free driving on a platform, once per physics step: along the car's forward at the speed
  // model's speed, sliding along the walls it touches, and for the player's car guided into a
  // bridge mouth it is steered at (base_car_free.cpp).
  void MoveInFree();
  // Bridge driving, once per physics step while on a bridge: starts the laying routine.
  void MoveInBridge();
  // Turns about and backs off the bridge; `time` is the turning time in seconds.
  void ChangeDirectionOnBridge(float time);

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
    t.Part(&BaseCar::stack_);
    t.Part(&BaseCar::run_);
    t.Field("CarTurnPoint", &BaseCar::CarTurnPoint);
    t.Part(&BaseCar::speed_);
    t.Field("leftFrontTire", &BaseCar::leftFrontTire);
    t.Field("rightFrontTire", &BaseCar::rightFrontTire);
    t.Part(&BaseCar::power_);
    t.Field("isThrowing", &BaseCar::isThrowing);
    t.Field("id", &BaseCar::id);
  }

 protected:
  // The brick pickup: the stack's rule, with this car's colour and platform. True when the
  // brick was taken.
  bool PickUpBrick(Brick& brick);
  // The power pickup: the car takes the pickup's power and the pickup leaves the field.
  void PickUpPower(PowerObject& power);
  void SetLayer(const char* layer);

  // The kind hooks. The player's car tracks its tile while backing, plays sounds and
  // vibrates; a rival gives way at first and steers by target points, which the two decisions
  // below set.
  [[nodiscard]] virtual bool IsPlayerCar() const { return false; }
  // A car that gives way to the player's (a rival in a level's opening seconds): a bump between
  // the two sheds neither stack.
  [[nodiscard]] virtual bool GivesWay() const { return false; }
  virtual void DecideForward() {}
  virtual void DecideBackward() {}

  SpeedModel speed_;
  BrickStack stack_;
  BridgeRun run_;
  // The driving velocity of the last physics step, without gravity.
  sw::Vector3 velocity;
  int onPlatformIndex = 0;
  int bridgeId = -1;  // a rival's chosen bridge on its platform; -1: none
  bool gameFinished = false;
  bool isPlaying = true;  // false once the car has hit the final multiplier
  float throwSpeed = 0;
  // The scene's, taken when the car is created.
  LevelContext* level_ = nullptr;
  CarsContext* cars_ = nullptr;

 private:
  // The drive's velocity bent into the mouth of a bridge of this platform that the car is
  // steered at and would miss by up to about a car width.
  [[nodiscard]] sw::Vector3 GuidedIntoMouth(sw::Vector3 drive) const;
  // The drive's velocity without its part into the walls the car touched in the last step.
  [[nodiscard]] sw::Vector3 SlidAlongWalls(sw::Vector3 drive) const;
  // The laying routine: one brick per 1.1 units of forward travel.
  sw::Routine CreateWayEnumerator();
  // The tile just laid was the bridge's last: on to the next platform, or the level's end.
  void BridgeCompleted();
  void CrossToNextPlatform();
  void CompleteLastBridge();
  void LaidBrickFeedback();
  void CarContact(BaseCar& other);
  void StoneContact();
  void FinishXContact();
  void CollisionFeedback();

  sw::Ref<sw::Transform> CarTurnPoint;
  HeldPower power_;
  sw::Ref<CarEffects> effects;  // what the car shows of its pickups and bumps; may be none
};

}  // namespace stackway
