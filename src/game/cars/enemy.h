// A rival car. It steers by a target point: each physics step it turns towards the point and
// drives, and on reaching it (within 1.5 units, ignoring height) it decides afresh: another brick
// of its colour, or, once it carries enough, the entrance of its chosen bridge. It keeps off the
// bridge the player took on the same platform, in the level's opening seconds gives way (picks
// bricks whose way keeps clear of the player's car, a bump sheds nothing), backs out of jams, and
// is put back onto its platform when it is stuck or has fallen. When the player completes the last
// bridge it stops.
#pragma once

#include <optional>
#include <vector>

#include "game/cars/base_car.h"
#include "platform/engine/event.h"
#include "platform/math/vector3.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace sw {
class Collider;
}  // namespace sw

namespace stackway {

class Platform;

// The rival's own state is protected rather than private so tests can read it through a probe.
class Enemy : public BaseCar {
 protected:
  sw::Vector3 targetPoint;  // the point the rival steers to
  // Every second decision from the third on checks the stack (see Decide).
  int decisionCounter = 0;
  // The rival heads for its bridge once it carries more bricks than this.
  int collectingCarBricks = 2;
  std::vector<sw::Ref<sw::MeshRenderer>> carModels;  // the car body's renderers to paint

 public:
  // False once the player has completed the last bridge: the rival is no longer driven.
  bool move = true;

 protected:
  bool noRot = false;  // true: the front wheels return to straight
  // The point the front wheels face while they steer.
  sw::Vector3 newPosition;
  // Where the rival last moved more than 0.05 in one physics step.
  sw::Vector3 firstPosition;
  sw::Vector3 oldPosition;    // the position at the end of the previous physics step
  float time = 0;             // physics seconds without movement
  bool firstControl = false;  // the jam back-out has been tried in the current stall

 public:
  // Seconds of standing before the jam back-out.
  static constexpr float MAXTIME = 1.5f;

  // Chooses the next target: a brick, or the bridge when the stack is big enough.
  void Decide();
  // Targets a brick of the rival's colour on its platform.
  void GetTargetPoint();
  // Targets the entrance of the chosen bridge.
  void GetBridge();
  // Chooses a bridge other than the one the player entered last, where there is a choice.
  void ChangeBridge();
  // Targets 6 units ahead.
  void DecideForward() override;
  // Targets 5 units behind and turns to face it.
  void DecideBackward() override;
  // Same as GetTargetPoint; for editor-bound hooks.
  void GoToTarget();
  // Stall and fall recovery.
  void PositionSolver();
  // Handler of the cars' carHasStopped: the rival stops for the rest of the level.
  void OnCarStopped();

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(sw::Collider& other) override;
  void OnTriggerExit(sw::Collider& other) override;

  template <class Info>
  static void Describe(Info& t) {
    BaseCar::Describe(t);
    t.Field("carModels", &Enemy::carModels);
    t.Method("GoToTarget", &Enemy::GoToTarget);
  }

 private:
  Platform* CurrentPlatform() const;
  void Paint();
  void SteerWheels();
  void TurnWheels(sw::Vector3 angles);
  void Respawn();
  void BackOutOfJam();
  [[nodiscard]] bool InOpening() const { return openingLeft_ > 0; }
  [[nodiscard]] bool GivesWay() const override { return InOpening(); }
  // How near the way from here to `target` comes to the player's car or where it is heading
  // (infinite for a way that leads away).
  [[nodiscard]] float ClearanceFromPlayer(sw::Vector3 target) const;
  [[nodiscard]] bool CrossesPlayer(sw::Vector3 target) const;
  // The player's car is near and heading at the rival.
  [[nodiscard]] bool PlayerClosingIn() const;
  // In the opening: a new way when the player's car closes in or the way meets it.
  void KeepOutOfTheWay();
  // A random brick of the rival's colour on `platform` whose way keeps clear of the player's car,
  // else the one that keeps the widest berth, else a spot out of the way; nothing when the
  // platform shows none of its colour.
  [[nodiscard]] std::optional<sw::Vector3> ClearBrick(const Platform& platform) const;
  // A spot on `platform` a few units further from the player's car than the rival is.
  [[nodiscard]] sw::Vector3 GiveWaySpot(const Platform& platform) const;
  // The player's car is on `bridge`, laying it.
  [[nodiscard]] bool PlayerLays(const Bridge& bridge) const;
  void EnterBridge(Bridge& entered);
  void LeaveBridge(Bridge& left);
  void DriveOffBridge();

  // The front wheels' turn under way: each step's aim replaces it, straightening runs once.
  sw::Tween leftWheelTurn;
  sw::Tween rightWheelTurn;
  bool wheelsStraightening = false;
  sw::Vector3 stayedAt_;  // where the rival has stayed within kJamRadius of since stayedFor_
  float stayedFor_ = 0;
  float openingLeft_ = 0;  // seconds of the level's opening still to run
  float recheckLeft_ = 0;  // until the rival looks at its way again in the opening
  sw::Connection carHasStopped_;
};

// Registers the rival type and gives the level world its handles on the rivals.
void RegisterEnemyType();

}  // namespace stackway
