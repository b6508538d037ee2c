#include "game/cars/car.h"

#include <algorithm>

#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "game/feedback/car_feedback.h"
#include "game/input/input_context.h"
#include "game/input/touch_system.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/project.h"
#include "platform/engine/time.h"
#include "platform/math/vector2.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/tween/tween.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"

namespace stackway {

namespace {
// How far a finger must move from where it last steered to steer again: a thumb held still
// trembles by a pixel or three either way, which must not re-aim the car. In the stick's
// reference pixels (its radius's), else in screen pixels.
constexpr float kTremor = 6;
constexpr float kSwipeThreshold =
    10;  // the stick's reference pixels of a vertical swipe on a bridge
constexpr float kTurnBackTime = 0.3f;
constexpr float kRecentreTime = 0.7f;
constexpr float kOntoBridgeTime = 0.3f;
constexpr float kFinishScale = 0.7f;
constexpr float kFinishRunSpeed = 2000;
constexpr float kPitchRate = 0.75f;  // how fast the pitch step grows, per second
constexpr float kPitchStepMin = -2;
constexpr float kPitchStepMax = -0.5f;
constexpr float kPitchTweenTime = 0.1f;
constexpr float kWheelTime = 0.2f;
constexpr float kWheelMaxAngle = 45;
constexpr float kSharpTurn = 1;  // a change of heading over 60 degrees
// Degrees a held stick lets the heading stray (a bump, a wall) before it turns the car back.
constexpr float kHeldHeadingSlack = 3;
constexpr sw::Freeze kFreeOnPlatform = sw::Freeze::RotationX | sw::Freeze::RotationZ;

void PaintCar(ColorManager* colors, GameColors color) {
  auto slot = static_cast<size_t>(color);
  if (colors && colors->materialCar && slot < colors->textureCars.size())
    colors->materialCar->SetTexture(sw::Material::kBaseMap, colors->textureCars[slot].get());
}
}  // namespace

void Car::OnStart() {
  lastBridge = -1;
  stack_.MakeRoom();
  myColor = static_cast<GameColors>(PlayValues::Color());
  PaintCar(level_->colors.get(), myColor);
  input_ = &sw::SceneService<InputContext>();
  touching_ = input_->touching.Connect(this, &Car::OnTouching);
  touchDown_ = input_->touchDown.Connect(this, &Car::OnTouchDown);
  touchUp_ = input_->touchUp.Connect(this, &Car::OnTouchUp);
  GetSpeed(PlayValues::Car(static_cast<int>(ConfigAsset<CarComplete>().carEdits.size())));
  speed_.ScaleTopSpeed(ConfigAsset<SceneCreator>().CarSpeedPercent);
  if (Platform* platform = level_->PlatformAt(onPlatformIndex))
    platform->GetBrickPos(myColor, platform->brickCountPerCar);
  if (CameraManager* camera = level_->camera.get()) {
    camera->PlayerTransform = &transform();
    camera->SetOffSet();
  }
  SolveAngle();
  cars_->player = this;
  CreateCollideForBricks();
}

void Car::OnTouchDown() {
  oldDirection = rigidbody ? rigidbody->velocity().normalized() : sw::Vector3::zero();
  speed_.Accelerate(true);
  firstPos = TouchPosition();
  steeredValue_ = sw::Vector2::zero();
  heldAim_ = sw::Vector3::zero();
}

void Car::OnTouchUp() {
  speed_.Accelerate(false);
  hasTouching = false;
  heldAim_ = sw::Vector3::zero();
}

void Car::OnTouching() {
  if (gameFinished) return;
  hasTouching = true;
  sw::Vector3 p = TouchPosition();
  if (Trembling(p)) return;
  if (run_.On()) {
    SwipeOnBridge(p);
  } else {
    Steer(p);
  }
}

void Car::SwipeOnBridge(sw::Vector3 touch) {
  sw::Transform* collector = stack_.Collector();
  if (stack_.Empty() || !collector || collector->childCount() == 0) return;
  // Measured from where the finger went down (firstPos stays put on a bridge), in the stick's
  // reference pixels: a swipe is as long on every screen.
  const sw::Joystick* stick = sw::Joystick::instance();
  float scale = stick ? stick->radiusPixels() / std::max(stick->radius, 1.0f) : 1;
  float d = (firstPos.y - touch.y) / scale;
  if (d > kSwipeThreshold) {
    ChangeDirectionOnBridge(kTurnBackTime);
  } else if (d < -kSwipeThreshold) {
    run_.TurnForward();
    if (rigidbody && run_.bridge())
      sw::Tween::MoveX(*rigidbody, run_.bridge()->transform().position().x, kRecentreTime);
  }
}

bool Car::Trembling(sw::Vector3 touch) const {
  // On the stick, from the values it reads to a fixed step in the interface's frame: the same
  // finger then trembles or steers alike on every screen.
  if (const sw::Joystick* stick = sw::Joystick::instance())
    return (stick->value() - steeredValue_).magnitude() * std::max(stick->radius, 1.0f) < kTremor;
  return sw::Vector2::Distance({firstPos.x, firstPos.y}, {touch.x, touch.y}) < kTremor;
}

void Car::Steer(sw::Vector3 touch) {
  firstPos = touch;
  sw::Joystick* stick = sw::Joystick::instance();
  if (stick) steeredValue_ = stick->value();
  // A stick at rest (its finger has not left the dead zone) steers nothing: the car drives on.
  if (!stick || stick->value() == sw::Vector2::zero()) return;
  heldAim_ = {stick->Horizontal(), 0, stick->Vertical()};
  TurnTowards(transform().position() + heldAim_);
}

sw::Vector3 Car::TouchPosition() const {
  const TouchSystem* touch = input_ ? input_->touch.get() : nullptr;
  return touch ? touch->TouchPosition() : sw::Vector3::zero();
}

void Car::TurnTowards(sw::Vector3 target) {
  // One turn at a time: the latest aim replaces the one before instead of fighting it.
  turn_.Kill();
  turn_ = sw::Tween::LookAt(transform(), target, turnSpeed);
}

void Car::OnFrame() {
  BaseCar::OnFrame();
  HoldHeading();
}

void Car::HoldHeading() {
  // A finger held still on a stick it steered by keeps the car on that direction: whatever
  // turned the car meanwhile (a bump, a wall), it is turned back once the last turn is over.
  if (!speed_.Accelerating() || gameFinished || run_.On() || turn_.active()) return;
  if (heldAim_ == sw::Vector3::zero()) return;
  sw::Joystick* stick = sw::Joystick::instance();
  if (!stick || stick->value() == sw::Vector2::zero()) return;  // the finger left the stick
  sw::Vector3 facing = transform().forward();
  facing.y = 0;
  if (sw::Vector3::Angle(facing, heldAim_) <= kHeldHeadingSlack) return;
  TurnTowards(transform().position() + heldAim_);
}

void Car::OnPhysicsStep() {
  if (!isPlaying) return;
  if (!gameFinished) {
    if (run_.On()) {
      MoveInBridge();
    } else {
      // Only steering turns the car: a bump may push it but must not leave it spinning.
      if (rigidbody) rigidbody->angularVelocity(sw::Vector3::zero());
      MoveInFree();
    }
    return;
  }
  FinishRun();
}

void Car::FinishRun() {
  float dt = sw::Time::fixedDeltaTime();
  CameraManager* camera = level_->camera.get();
  if (isThrowing) {
    if (camera) camera->Stop();
    // Gravity acts through the body, which the throw switched on.
    if (rigidbody)
      rigidbody->velocity(rigidbody->velocity() + sw::Vector3::forward() * (throwSpeed * dt));
    return;
  }
  sw::Time::timeScale(kFinishScale);
  if (nameText) nameText->enabled(false);
  sw::Vector3 f = transform().forward();
  f.x = 0;
  if (rigidbody) rigidbody->velocity(f * (kFinishRunSpeed * dt));
  // The nose rises by |angleScale| degrees per step, the step growing towards 2 degrees.
  float a = transform().eulerAngles().x + angleScale;
  angleScale = std::clamp(angleScale - kPitchRate * dt, kPitchStepMin, kPitchStepMax);
  sw::Tween::Rotate(transform(), {a, 0, 0}, kPitchTweenTime).SetUpdate(sw::UpdateMode::Physics);
  if (camera) camera->Stop();
}

void Car::SolveAngle() {
  sw::Vector3 dir = rigidbody ? rigidbody->velocity().normalized() : sw::Vector3::zero();
  float angle = 0;
  if ((dir - oldDirection).magnitude() > kSharpTurn)
    angle = SignedAngleBetween(dir, oldDirection, transform().up());
  // Two headings that pass the test are over 60 degrees apart, so the clamp gives full lock: the
  // wheels go either straight or to 45 degrees. The angle runs from the new heading back to the
  // old, hence the minus signs below.
  float c = std::clamp(angle, -kWheelMaxAngle, kWheelMaxAngle);
  if (leftFrontTire) sw::Tween::LocalRotate(*leftFrontTire, {0, -c, 0}, kWheelTime);
  // This wheel's tween alone carries the loop; without a right front tire SolveAngle runs once and
  // stops.
  if (rightFrontTire)
    sw::Tween::LocalRotate(*rightFrontTire, {0, -c, 0}, kWheelTime).OnComplete([this] {
      SolveAngle();
    });
  oldDirection = dir;
}

// The cross product's side of `n` gives the sign: with `n` up, (0, 0, 1) to (1, 0, 0) is +90 and
// the reverse is -90. Exactly opposite vectors have no side and give +180.
float Car::SignedAngleBetween(sw::Vector3 a, sw::Vector3 b, sw::Vector3 n) {
  float angle = sw::Vector3::Angle(a, b);
  float side = sw::Vector3::Dot(n, sw::Vector3::Cross(a, b));
  return side < 0 ? -angle : angle;
}

void Car::CreateCollideForBricks() {
  float s = ConfigAsset<SceneCreator>().sizeCollideScaleForBricks;
  if (s <= 1) return;
  auto* own = GetComponent<sw::CapsuleCollider>();
  if (!own || transform().childCount() == 0) return;
  sw::GameObject& part = transform().GetChild(0)->gameObject();
  auto* capsule = part.AddComponent<sw::CapsuleCollider>();
  part.layer(std::max(sw::Layers::NameToLayer("OnlyBricks"), 0));
  capsule->radius(2 * own->radius() * s);
  capsule->height(own->height() * s);
  capsule->center(own->center());
  capsule->direction(own->direction());
  capsule->isTrigger(true);
}

void Car::OnTriggerEnter(sw::Collider& other) {
  sw::GameObject& o = other.gameObject();
  if (auto* power = o.GetComponent<PowerObject>()) {
    PickUpPower(*power);
  } else if (auto* brick = o.GetComponent<Brick>()) {
    if (!PickUpBrick(*brick)) return;
    feedback::PlayEffect(&SoundManager::collectBrick);
    feedback::Vibrate();
  } else if (auto* entered = o.GetComponent<Bridge>()) {
    EnterBridgeTrigger(*entered);
  } else if (o.CompareTag("Finish")) {
    if (FinishScript* finish = cars_->finish.get()) finish->NextObject();
  }
}

void Car::EnterBridgeTrigger(Bridge& entered) {
  if (!run_.On() && !TakesBridge(entered)) return;
  // The same trigger takes the car on and, met again, off the bridge.
  if (run_.On()) {
    run_.ExitAt(entered);
    SetLayer("Car");
    if (rigidbody) rigidbody->constraints(kFreeOnPlatform);
  } else {
    run_.Enter(entered);
    SetLayer("NonCollisionCar");
    if (rigidbody) rigidbody->constraints(sw::Freeze::Rotation);
  }
  if (rigidbody) sw::Tween::MoveX(*rigidbody, entered.transform().position().x, kOntoBridgeTime);
  if (Platform* platform = level_->PlatformAt(onPlatformIndex))
    lastBridge = platform->GetBridgeId(entered);
}

void Car::OnTriggerExit(sw::Collider& other) {
  if (auto* left = other.gameObject().GetComponent<Bridge>()) LeaveBridgeTrigger(*left);
}

void Car::LeaveBridgeTrigger(Bridge& left) {
  if (!run_.On() && !TakesBridge(left)) return;
  if (transform().position().z > left.transform().position().z) {
    // Left on the far side: still on the bridge.
    run_.StayOn();
    SetLayer("NonCollisionCar");
    if (rigidbody) rigidbody->constraints(sw::Freeze::Rotation);
  } else {
    if (rigidbody) rigidbody->constraints(kFreeOnPlatform);
    run_.StopLaying();
    run_.Exit();
    SetLayer("Car");
  }
}

}  // namespace stackway
