// Bridge driving: moving along the bridge, turning back, and the routine that lays one brick of
// the stack on each tile the car reaches.
#include "game/cars/base_car.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/feedback/car_feedback.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/level_context.h"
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
  if (run_.Direction() == 1) {
    if (run_.StartLaying()) StartRoutine(CreateWayEnumerator());
    sw::Tween::Rotate(transform(), kBridgeAngles, kBridgeAlignTime);
  } else if (IsPlayerCar()) {
    run_.Back(velocity.z * dt);
  }
  Bridge* bridge = run_.bridge();
  sw::Vector3 along = bridge ? bridge->transform().forward() : transform().forward();
  velocity = along * (speed_.Current() * dt * static_cast<float>(run_.Direction()));
  if (rigidbody) rigidbody->velocity(velocity);
}

bool BaseCar::TakesBridge(const Bridge& bridge) const {
  const Platform* platform = level_->PlatformAt(onPlatformIndex);
  return platform && platform->Leaves(bridge);
}

void BaseCar::ChangeDirectionOnBridge(float time) {
  if (IsPlayerCar()) {
    if (rigidbody) sw::Tween::Rotate(*rigidbody, {0, -180, 0}, time);
  } else {
    DecideBackward();
  }
  run_.TurnBack();
}

sw::Routine BaseCar::CreateWayEnumerator() {
  if (rigidbody) sw::Tween::Rotate(*rigidbody, sw::Vector3::zero(), kStraightenTime);
  run_.BeginTiles();
  speed_.RunAt(speed_.TopSpeed() * kLaySpeedFactor);
  if (stack_.Empty()) {
    // Refused: nothing to lay, so the car is pushed back off the bridge.
    speed_.RunAt(0);
    sw::Transform& t = transform();
    sw::Tween::MoveZ(t, t.position().z - kRefusedPush, kRefusedPushTime).OnComplete([this] {
      speed_.RunAt(0);
    });
    run_.StopLaying();
  }
  while (true) {
    if (!run_.Laying()) co_return;
    if (stack_.Empty()) {
      ChangeDirectionOnBridge(kTurnBackTime);
      stack_.ParkAll();
      co_return;
    }
    if (!run_.Advance(velocity.z * sw::Time::fixedDeltaTime())) {
      co_await sw::WaitPhysicsStep();
      continue;
    }
    if (!stack_.DropDeadTop()) {
      ChangeDirectionOnBridge(kTurnBackTime);
      co_return;
    }
    Brick* top = stack_.Top()->GetComponent<Brick>();
    Bridge* bridge = run_.bridge();
    bool finished = false;  // the tile was the bridge's last
    bool laid = bridge && top && bridge->AddWay(*top, run_.NextTile(), onPlatformIndex, finished);
    if (finished) {
      BridgeCompleted();
      co_return;
    }
    if (laid) {
      stack_.Release();
      if (rigidbody) rigidbody->constraints(kFreeOnPlatform);
      LaidBrickFeedback();
    }
    // A tile that already shows this car's colour costs nothing: the car keeps the brick.
    run_.NextTileReached();
    co_await sw::WaitPhysicsStep();
  }
}

void BaseCar::LaidBrickFeedback() {
  if (!IsPlayerCar()) return;
  feedback::PlayEffect(&SoundManager::putBrick);
  feedback::Vibrate();
}

void BaseCar::BridgeCompleted() {
  SetLayer("Car");
  LevelManager* level = level_->level.get();
  if (level && onPlatformIndex + 1 < static_cast<int>(level->platforms.size())) {
    CrossToNextPlatform();
  } else {
    CompleteLastBridge();
  }
}

void BaseCar::CrossToNextPlatform() {
  stack_.Release();  // the brick laid on the last tile
  ++onPlatformIndex;
  Platform* next = level_->PlatformAt(onPlatformIndex);
  if (next) next->GetBrickPos(myColor, next->brickCountPerCar);
  run_.StopLaying();
  run_.Exit();
  if (Platform* left = level_->PlatformAt(onPlatformIndex - 1))
    left->ResetBridges(onPlatformIndex - 1);
  if (!IsPlayerCar()) {
    if (next) bridgeId = next->GetRandomBridge();
    DecideForward();
    return;
  }
  speed_.RunAt(speed_.TopSpeed());
  sw::Transform& t = transform();
  sw::Tween::MoveZ(t, t.position().z + kArrivalRun, kArrivalRunTime);
  cars_->playerCrossedBridge.Raise();
}

void BaseCar::CompleteLastBridge() {
  if (!IsPlayerCar()) {
    // A rival got there first: the player has lost.
    if (CameraManager* camera = level_->camera.get())
      camera->ChangeFollowObjectWithout(transform());
    cars_->rivalFinishedFirst.Raise();
    return;
  }
  // The brick on the last tile stays on the stack: the finish run spends it first.
  gameFinished = true;
  run_.Exit();
  if (FinishScript* finish = cars_->finish.get()) finish->SelectCar(*this);
  cars_->carHasStopped.Raise();
}

}  // namespace stackway
