#include "game/cars/enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/core/distance_script.h"
#include "game/core/scene_creator.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "platform/engine/random.h"
#include "platform/engine/reflection.h"
#include "platform/engine/time.h"
#include "platform/math/functions.h"
#include "platform/math/vector2.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"

namespace stackway {

using sw::Tween;
using sw::Vector3;

namespace {
constexpr int kColorCount = 4;
// Bricks wanted before a trip to the bridge: a whole number from 2 to 4.
constexpr int kCollectMin = 2;
constexpr int kCollectMax = 5;
constexpr float kReachDistance = 1.5f;
constexpr float kSteerTime = 0.7f;
constexpr float kBrickWheelTime = 0.3f;  // the wheels follow a new brick target this long
constexpr float kWheelTurnTime = 0.3f;
constexpr float kWheelMaxAngle = 45;
constexpr float kStandStill = 0.05f;  // moving less than this per step counts as standing
constexpr float kJamRadius = 2;
constexpr float kJamBackOut = 3;
constexpr float kJamBackOutTime = 0.6f;
constexpr float kRespawnTime = 2.25f;
// Seconds within kJamRadius of one spot, off a bridge, before a rival counts as stuck there.
constexpr float kStayedTooLong = 4;
constexpr float kFallLimit = -5;
constexpr Vector3 kRespawnLift{0, 4, 0};
constexpr float kAheadDistance = 6;
constexpr float kBehindDistance = 5;
constexpr float kFaceBehindTime = 0.1f;
constexpr int kBridgeDraws = 12;
constexpr Vector3 kBridgeApproach{0, 0, -1};
constexpr Vector3 kOnBridgeAngles{0, 0, 1};
constexpr float kOnBridgeTurnTime = 0.2f;
constexpr float kOnBridgeCentreTime = 0.5f;
constexpr sw::Freeze kFreeOnPlatform = sw::Freeze::RotationX | sw::Freeze::RotationZ;
// The opening seconds of a level, when rivals keep out of the player's way and a bump with the
// player's car sheds no stack: a new player learns the stick before the first loss. Kept clear: the
// player's car and where it is heading.
constexpr float kOpeningSeconds = 6;
constexpr float kKeepClearOfPlayer = 6;
constexpr float kPlayerLookAhead = 5;
constexpr float kCloserBy = 0.5f;      // a way that comes nearer than this to a spot heads at it
constexpr float kGiveWayBerth = 4.5f;  // narrower than this, a rival waits out of the way
constexpr float kGiveWayStep = 5;      // how much further from the player it waits
constexpr float kGiveWayMargin = 3;    // how far inside the field's edges it waits
constexpr float kRecheckTime = 0.2f;   // how often a rival looks again at its way in the opening
// The player's car this near and heading at the rival (within 60 degrees) is closing in on it.
constexpr float kClosingIn = 5;
constexpr float kClosingAngleCos = 0.5f;

// The flat distance from `p` to the segment from `a` to `b`.
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  sw::Vector2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
  float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).magnitude();
}

// Rivals take the colours after the player's: for player colour 2, counts 1, 2 and 3 give 3, 0 and
// 1, and a fourth would repeat 2. A negative sum leaves a negative remainder, which is shifted
// back into range.
GameColors RivalColor(int playerColor, int started) {
  int c = (playerColor + started) % kColorCount;
  return static_cast<GameColors>(c < 0 ? c + kColorCount : c);
}
}  // namespace

Platform* Enemy::CurrentPlatform() const {
  return level_->PlatformAt(onPlatformIndex);
}

void Enemy::OnStart() {
  ++cars_->rivalsStarted;
  stack_.MakeRoom();
  openingLeft_ = kOpeningSeconds;
  myColor = RivalColor(PlayValues::Color(), cars_->rivalsStarted);
  Paint();
  speed_.Accelerate(true);
  collectingCarBricks = sw::Random::Range(kCollectMin, kCollectMax);
  if (Platform* platform = CurrentPlatform())
    platform->GetBrickPos(myColor, platform->brickCountPerCar);
  GetSpeed(id);
  speed_.ScaleTopSpeed(ConfigAsset<SceneCreator>().EnemySpeedPercent);
  Decide();
  carHasStopped_ = cars_->carHasStopped.Connect(this, &Enemy::OnCarStopped);
  if (LevelManager* level = level_->level.get()) level->enemies.emplace_back(this);
}

void Enemy::Paint() {
  ColorManager* colors = level_->colors.get();
  auto slot = static_cast<size_t>(myColor);
  if (!colors || slot >= colors->textureCars.size()) return;
  // Each renderer's own copy: painting one rival leaves the shared car material alone.
  for (const auto& renderer : carModels)
    if (sw::Material* m = renderer ? renderer->material() : nullptr)
      m->SetTexture(sw::Material::kBaseMap, colors->textureCars[slot].get());
}

void Enemy::Decide() {
  Platform* platform = CurrentPlatform();
  if (bridgeId == -1 && platform) bridgeId = platform->GetRandomBridge();
  if (decisionCounter > 1) {
    if (GetBricksCount() > collectingCarBricks) {
      GetBridge();
    } else {
      GetTargetPoint();
    }
    decisionCounter = 1;
  } else {
    GetTargetPoint();
    ++decisionCounter;
  }
}

float Enemy::ClearanceFromPlayer(Vector3 target) const {
  const Car* player = cars_->player.get();
  float clearance = std::numeric_limits<float>::infinity();
  if (!player || player->PlatformIndex() != onPlatformIndex) return clearance;
  const sw::Transform& p = player->transform();
  Vector3 from = transform().position();
  // Where the player is and where it is heading; a way that leads away from a spot already near
  // keeps clear of it.
  for (Vector3 spot : {p.position(), p.position() + p.forward() * kPlayerLookAhead}) {
    float nearest = DistanceToSegment(spot, from, target);
    float now = sw::Vector2(spot.x - from.x, spot.z - from.z).magnitude();
    if (nearest < now - kCloserBy) clearance = std::min(clearance, nearest);
  }
  return clearance;
}

Vector3 Enemy::GiveWaySpot(const Platform& platform) const {
  Vector3 from = transform().position();
  Vector3 away = from - cars_->player->transform().position();
  away.y = 0;
  away = away.sqrMagnitude() > 0 ? away.normalized() : -transform().forward();
  Vector3 spot = from + away * kGiveWayStep;
  // Within the field, clear of its edges.
  Vector3 centre = platform.transform().position();
  float halfX = std::max(platform.size.x * 0.5f - kGiveWayMargin, 0.0f);
  float halfZ = std::max(platform.size.y * 0.5f - kGiveWayMargin, 0.0f);
  spot.x = std::clamp(spot.x, centre.x - halfX, centre.x + halfX);
  spot.z = std::clamp(spot.z, centre.z - halfZ, centre.z + halfZ);
  return spot;
}

bool Enemy::PlayerClosingIn() const {
  const Car* player = cars_->player.get();
  if (!player || player->PlatformIndex() != onPlatformIndex) return false;
  const sw::Transform& p = player->transform();
  Vector3 to = transform().position() - p.position();
  to.y = 0;
  float distance = to.magnitude();
  if (distance >= kClosingIn || distance == 0) return false;
  Vector3 ahead = p.forward();
  return (to.x * ahead.x + to.z * ahead.z) / distance > kClosingAngleCos;
}

bool Enemy::CrossesPlayer(Vector3 target) const {
  return ClearanceFromPlayer(target) < kKeepClearOfPlayer;
}

std::optional<Vector3> Enemy::ClearBrick(const Platform& platform) const {
  auto own = [&](const sw::Ref<Brick>& b) { return b && b->visible && b->myColor == myColor; };
  const auto& cells = platform.cells();
  int clear = 0;
  float widest = -1;
  Vector3 widestAt = platform.transform().position();
  for (const sw::Ref<Brick>& b : cells) {
    if (!own(b)) continue;
    float c = ClearanceFromPlayer(b->transform().position());
    if (c >= kKeepClearOfPlayer) ++clear;
    if (c > widest) widest = c, widestAt = b->transform().position();
  }
  if (widest < 0) return std::nullopt;  // none of its colour
  // A random one of the clear ones; with none, the one that keeps the widest berth if that is
  // wide enough, else a spot out of the player's way to wait for a brick that is.
  if (clear == 0) return widest >= kGiveWayBerth ? widestAt : GiveWaySpot(platform);
  int pick = sw::Random::Range(0, clear);
  for (const sw::Ref<Brick>& b : cells)
    if (own(b) && ClearanceFromPlayer(b->transform().position()) >= kKeepClearOfPlayer &&
        pick-- == 0)
      return b->transform().position();
  return widestAt;
}

void Enemy::GetTargetPoint() {
  if (Platform* platform = CurrentPlatform()) {
    // In the opening seconds a rival picks a brick whose way keeps clear of the player's car.
    std::optional<Vector3> clear = InOpening() ? ClearBrick(*platform) : std::nullopt;
    targetPoint = clear ? *clear : platform->GetOnlyTargetBrick(myColor);
    targetPoint.y = transform().position().y;
  }
  noRot = false;
  Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, kBrickWheelTime)
      .SetTarget(*this)
      .OnComplete([this] { noRot = true; });
}

void Enemy::GoToTarget() {
  GetTargetPoint();
}

void Enemy::GetBridge() {
  // The next quota is drawn even when no valid bridge is found; the old target then stays.
  collectingCarBricks = sw::Random::Range(kCollectMin, kCollectMax);
  Platform* platform = CurrentPlatform();
  if (!platform || bridgeId < 0 || bridgeId >= static_cast<int>(platform->bridges.size()) ||
      !platform->bridges[bridgeId])
    return;
  const sw::Transform& b = platform->bridges[bridgeId]->transform();
  // Half the scale comes off on all three axes, then one more unit in z: a bridge at (10, 0, 50)
  // scaled (4, 1, 20) gives (8, -0.5, 39).
  targetPoint = b.position() - b.localScale() / 2 + kBridgeApproach;
}

void Enemy::ChangeBridge() {
  Platform* platform = CurrentPlatform();
  int count = platform ? static_cast<int>(platform->bridges.size()) : 0;
  if (count < 2) return;
  int taken = cars_->player ? cars_->player->lastBridge : -1;
  for (int draw = 0; draw < kBridgeDraws; ++draw) {
    bridgeId = sw::Random::Range(0, count);
    if (bridgeId != taken) return;
  }
}

void Enemy::DecideForward() {
  targetPoint = transform().position() + transform().forward() * kAheadDistance;
}

void Enemy::DecideBackward() {
  targetPoint = transform().position() - transform().forward() * kBehindDistance;
  Tween::LookAt(transform(), targetPoint, kFaceBehindTime);
}

void Enemy::OnFrame() {
  Car* player = cars_->player.get();
  if (player && bridgeId == player->lastBridge && onPlatformIndex == player->PlatformIndex())
    ChangeBridge();
}

void Enemy::OnPhysicsStep() {
  openingLeft_ = std::max(openingLeft_ - sw::Time::fixedDeltaTime(), 0.0f);
  if (!move) return;
  SteerWheels();
  PositionSolver();
  if (run_.On()) {
    MoveInBridge();
    return;
  }
  if (InOpening()) KeepOutOfTheWay();
  // A new turn each step; the earlier ones run on.
  Tween::LookAt(transform(), targetPoint, kSteerTime);
  if (DistanceScript::DistanceTwoAxis(transform().position(), targetPoint, AxisT::XZ) <
      kReachDistance)
    Decide();
  MoveInFree();
}

void Enemy::KeepOutOfTheWay() {
  recheckLeft_ -= sw::Time::fixedDeltaTime();
  Platform* platform = CurrentPlatform();
  if (platform && PlayerClosingIn()) {
    // Out of the way at once: the player's car is about to meet it.
    targetPoint = GiveWaySpot(*platform);
    recheckLeft_ = kRecheckTime;
  } else if (recheckLeft_ <= 0 && CrossesPlayer(targetPoint)) {
    recheckLeft_ = kRecheckTime;
    GetTargetPoint();
  }
}

void Enemy::SteerWheels() {
  if (noRot) {
    // Straighten once, so the wheels land on straight within the turn time.
    if (wheelsStraightening) return;
    wheelsStraightening = true;
    TurnWheels(Vector3::zero());
    return;
  }
  wheelsStraightening = false;
  // The front wheels face the target, within the steering lock; each step's aim replaces the
  // last one's.
  newPosition = targetPoint;
  Vector3 local = transform().InverseTransformPoint(newPosition);
  // With x first, straight ahead is 0: a target at local x, z = (3, 3) gives 45 degrees, and one
  // at (5, 1) about 79, cut to 45.
  float yaw = sw::Atan2(local.x, local.z) * 180 / std::numbers::pi_v<float>;
  TurnWheels({0, std::clamp(yaw, -kWheelMaxAngle, kWheelMaxAngle), 0});
}

// The earlier turns are dropped first, so that two tweens never pull one wheel to different
// angles.
void Enemy::TurnWheels(Vector3 angles) {
  leftWheelTurn.Kill();
  rightWheelTurn.Kill();
  if (leftFrontTire) leftWheelTurn = Tween::LocalRotate(*leftFrontTire, angles, kWheelTurnTime);
  if (rightFrontTire) rightWheelTurn = Tween::LocalRotate(*rightFrontTire, angles, kWheelTurnTime);
}

void Enemy::PositionSolver() {
  Vector3 position = transform().position();
  float moved = Vector3::Distance(position, oldPosition);
  if (moved > kStandStill) {
    firstControl = false;
    firstPosition = position;
    time = 0;
  } else {
    time += sw::Time::fixedDeltaTime();
    if (time >= kRespawnTime) {
      Respawn();
    } else if (time >= MAXTIME && !firstControl &&
               Vector3::Distance(position, firstPosition) < kJamRadius) {
      BackOutOfJam();
    }
  }
  // Jiggling against a wall moves it every step yet gets it nowhere.
  if (DistanceScript::DistanceTwoAxis(position, stayedAt_, AxisT::XZ) > kJamRadius) {
    stayedAt_ = position;
    stayedFor_ = 0;
  } else if ((stayedFor_ += sw::Time::fixedDeltaTime()) >= kStayedTooLong && !run_.On()) {
    stayedFor_ = 0;
    Respawn();
  }
  if (transform().position().y < kFallLimit) Respawn();
  oldPosition = transform().position();
}

void Enemy::BackOutOfJam() {
  run_.Exit();
  firstControl = true;
  speed_.RunAt(0);
  sw::Transform& t = transform();
  Tween::Move(t, t.position() - t.forward() * kJamBackOut, kJamBackOutTime).OnComplete([this] {
    speed_.RunAt(0);
    Decide();
  });
}

void Enemy::Respawn() {
  firstControl = false;
  time = 0;
  run_.Exit();
  transform().eulerAngles(Vector3::zero());
  if (Platform* platform = CurrentPlatform())
    transform().position(platform->transform().position() + kRespawnLift);
  Decide();
}

void Enemy::OnTriggerEnter(sw::Collider& other) {
  if (!move || !enabled()) return;
  sw::GameObject& o = other.gameObject();
  if (auto* power = o.GetComponent<PowerObject>()) {
    PickUpPower(*power);
  } else if (auto* brick = o.GetComponent<Brick>()) {
    PickUpBrick(*brick);
  } else if (auto* entered = o.GetComponent<Bridge>()) {
    EnterBridge(*entered);
  }
}

bool Enemy::PlayerLays(const Bridge& bridge) const {
  const Car* player = cars_->player.get();
  return player && player->InBridge() && player->bridgeRun().bridge() == &bridge;
}

void Enemy::EnterBridge(Bridge& entered) {
  if (!run_.On() && !TakesBridge(entered)) return;
  if (!run_.On() && PlayerLays(entered)) {
    // Its tiles would sink the player's: keep off, and make for another bridge if there is one.
    ChangeBridge();
    GetBridge();
    return;
  }
  if (run_.On()) {
    // Met again while on the bridge: the far end, onto the next platform.
    DriveOffBridge();
    DecideForward();
    return;
  }
  SetLayer("NonCollisionCar");
  if (rigidbody) rigidbody->constraints(sw::Freeze::Rotation);
  run_.Enter(entered);
  if (rigidbody) rigidbody->velocity(Vector3::zero());
  float x = entered.transform().position().x;
  Tween::Rotate(transform(), kOnBridgeAngles, kOnBridgeTurnTime).OnComplete([this, x] {
    Tween::MoveX(transform(), x, kOnBridgeCentreTime);
  });
}

void Enemy::OnTriggerExit(sw::Collider& other) {
  if (!move) return;
  if (auto* left = other.gameObject().GetComponent<Bridge>()) LeaveBridge(*left);
}

void Enemy::LeaveBridge(Bridge& left) {
  if (!run_.On() && !TakesBridge(left)) return;
  if (transform().position().z > left.transform().position().z) {
    // Out of the trigger on the far side: still on the bridge.
    run_.StayOn();
    SetLayer("NonCollisionCar");
    if (rigidbody) rigidbody->constraints(sw::Freeze::Rotation);
    return;
  }
  DriveOffBridge();
  Decide();
}

void Enemy::DriveOffBridge() {
  if (rigidbody) rigidbody->constraints(kFreeOnPlatform);
  SetLayer("Car");
  run_.Exit();
}

void Enemy::OnCarStopped() {
  run_.TurnBack();  // the laying routine ends at its next pass
  move = false;
}

void RegisterEnemyType() {
  sw::RegisterComponent<Enemy>("Enemy");
}

}  // namespace stackway
