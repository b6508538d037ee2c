// Bridge driving: moving along the bridge, turning back, and the routine that lays one brick of
// the stack on each tile the car reaches.
#include "game/cars/base_car.h"
#include "game/cars/finish_script.h"
#include "game/feedback/car_feedback.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/time.h"
#include "platform/physics/physics_body.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr float kLaySpeedFactor = 0.8f;
constexpr float kRefusedPush = 5;
constexpr float kRefusedPushTime = 0.8f;
constexpr float kTurnBackTime = 0.3f;
constexpr float kStraightenTime = 0.7f;
constexpr float kBridgeAlignTime = 0.05f;
constexpr sw::Vector3 kBridgeAngles{0, 0, 1};
constexpr float kArrivalRun = 7;
constexpr float kArrivalRunTime = 1;
constexpr sw::Freeze kFreeOnPlatform = sw::Freeze::RotationX | sw::Freeze::RotationZ;
}  // namespace

void BaseCar::MoveInBridge() {
  float dt = sw::Time::fixedDeltaTime();
  if (bridgeDirection == 1) {
    if (!inWayStarting) {
      inWayStarting = true;
      StartRoutine(CreateWayEnumerator());
    }
    sw::Tween::Rotate(transform(), kBridgeAngles, kBridgeAlignTime);
  } else if (IsPlayerCar()) {
    // Backing: count tiles down, so a forward swipe resumes at the tile the car is over.
    distance += velocity.z * dt;
    if (distance <= -Bridge::kTileSpacing) {
      distance = 0;
      if (_index >= 1) --_index;
    }
    bridgeIndex = _index;
  }
  sw::Vector3 along = bridge ? bridge->transform().forward() : transform().forward();
  velocity = along * (currentSpeed * dt * static_cast<float>(bridgeDirection));
  if (rigidbody) rigidbody->velocity(velocity);
}

bool BaseCar::TakesBridge(const Bridge& bridge) const {
  const Platform* platform = LevelManager::PlatformAt(onPlatformIndex);
  return platform && platform->Leaves(bridge);
}

void BaseCar::ChangeDirectionOnBridge(float time) {
  if (IsPlayerCar()) {
    if (rigidbody) sw::Tween::Rotate(*rigidbody, {0, -180, 0}, time);
  } else {
    DecideBackward();
  }
  inWayStarting = false;
  bridgeDirection = -1;
}

sw::Routine BaseCar::CreateWayEnumerator() {
  if (rigidbody) sw::Tween::Rotate(*rigidbody, sw::Vector3::zero(), kStraightenTime);
  distance = bridgeDistance;
  _index = bridgeIndex;
  currentSpeed = midSpeed * kLaySpeedFactor;
  if (carBricks.empty()) {
    // Refused: nothing to lay, so the car is pushed back off the bridge.
    currentSpeed = 0;
    sw::Transform& t = transform();
    sw::Tween::MoveZ(t, t.position().z - kRefusedPush, kRefusedPushTime).OnComplete([this] {
      currentSpeed = 0;
    });
    inWayStarting = false;
  }
  while (true) {
    if (!inWayStarting) co_return;
    if (carBricks.empty()) {
      ChangeDirectionOnBridge(kTurnBackTime);
      while (collector && collector->childCount() > 0)
        ParkBrick(collector->GetChild(collector->childCount() - 1)->gameObject());
      co_return;
    }
    distance += velocity.z * sw::Time::fixedDeltaTime();
    if (distance < Bridge::kTileSpacing) {
      co_await sw::WaitPhysicsStep();
      continue;
    }
    finished = false;
    if (!DropDeadTop()) {
      ChangeDirectionOnBridge(kTurnBackTime);
      co_return;
    }
    Brick* top = carBricks.back()->GetComponent<Brick>();
    bool laid = bridge && top && bridge->AddWay(*top, _index, onPlatformIndex, finished);
    if (finished) {
      BridgeCompleted();
      co_return;
    }
    if (laid) {
      carBricks.pop_back();
      if (rigidbody) rigidbody->constraints(kFreeOnPlatform);
      LaidBrickFeedback();
    }
    // A tile that already shows this car's colour costs nothing: the car keeps the brick.
    distance = 0;
    ++_index;
    co_await sw::WaitPhysicsStep();
  }
}

bool BaseCar::DropDeadTop() {
  while (!carBricks.empty() && !carBricks.back())
    carBricks.pop_back();
  return !carBricks.empty();
}

void BaseCar::LaidBrickFeedback() {
  if (!IsPlayerCar()) return;
  feedback::PlayEffect(&SoundManager::putBrick);
  feedback::Vibrate();
}

void BaseCar::BridgeCompleted() {
  SetLayer("Car");
  LevelManager* level = LevelManager::instance.get();
  if (level && onPlatformIndex + 1 < static_cast<int>(level->platforms.size())) {
    CrossToNextPlatform();
  } else {
    CompleteLastBridge();
  }
}

void BaseCar::CrossToNextPlatform() {
  carBricks.pop_back();  // the brick laid on the last tile
  ++onPlatformIndex;
  Platform* next = LevelManager::PlatformAt(onPlatformIndex);
  if (next) next->GetBrickPos(myColor, next->brickCountPerCar);
  inWayStarting = false;
  inBridge = false;
  if (Platform* left = LevelManager::PlatformAt(onPlatformIndex - 1))
    left->ResetBridges(onPlatformIndex - 1);
  if (!IsPlayerCar()) {
    if (next) bridgeId = next->GetRandomBridge();
    DecideForward();
    return;
  }
  currentSpeed = midSpeed;
  sw::Transform& t = transform();
  sw::Tween::MoveZ(t, t.position().z + kArrivalRun, kArrivalRunTime);
  PlayerCrossedBridge.Raise();
}

void BaseCar::CompleteLastBridge() {
  if (!IsPlayerCar()) {
    // A rival got there first: the player has lost.
    if (CameraManager* camera = CameraManager::instance.get())
      camera->ChangeFollowObjectWithout(transform());
    RivalFinishedFirst.Raise();
    return;
  }
  // The brick on the last tile stays on the stack: the finish run spends it first.
  gameFinished = true;
  inBridge = false;
  if (FinishScript* finish = FinishScript::Instance()) finish->SelectCar(*this);
  CarHasStopped.Raise();
}

}  // namespace stackway
