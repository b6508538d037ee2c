/*
 * Moves brick objects between the field, a car's stack and the level's brick creator. Two records
 * describe the stack: `bricks_` gives its order and count, and the collector's children are the
 * objects that hang on the car. A pickup hides the field brick and stacks another one taken from
 * the creator; spent bricks go through Park, while shed ones become loose bricks on the field.
 * Release shortens only the list, so the two records can differ until the leftover calls clear the
 * extra children.
 */
#include "game/cars/brick_stack.h"

#include "game/cars/base_car.h"
#include "game/cars/car_effects.h"
#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr float kStackGap = 0.1f;
constexpr float kStackTime = 0.3f;
constexpr sw::Vector3 kStackedAngles{90, 0, 0};
constexpr float kShedSpread = 3;  // sideways speed of a shed brick, either way
constexpr float kShedRiseMin = 1;
constexpr float kShedRiseMax = 3.5f;
constexpr float kShedSpin = 45;
constexpr sw::Vector3 kShedScale{1.2f, 0.6f, 0.5f};
constexpr float kShedScaleTime = 0.4f;
constexpr float kFieldHeight = 4.5f;  // field bricks rest this high above their platform
constexpr float kSettleTime = 0.1f;
}  // namespace

void BrickStack::MakeRoom() {
  BrickCreator* creator = level_ ? level_->bricks.get() : nullptr;
  // Capacity doubles as the "already done" mark, so PickUp can call this for each brick at no
  // cost.
  if (bricks_.capacity() > 0 || !creator || !collector_) return;
  const int room = creator->BricksTheLevelTakes();
  bricks_.reserve(static_cast<size_t>(room));
  collector_->ReserveChildren(room);
}

bool BrickStack::PickUp(Brick& brick, GameColors colour, int platformIndex, CarEffects* effects) {
  if (brick.myColor != colour && brick.myColor != GameColors::None) return false;
  BrickCreator* creator = level_->bricks.get();
  // Checked before anything changes, so a refused pickup leaves the brick and the field's shares
  // as they were.
  if (!creator || !creator->brickObject || !collector_) return false;
  if (brick.myColor == GameColors::None) {
    // A neutral brick belongs to the share of the colour it had; the field gets that share back.
    if (brick.oldColor == GameColors::None) brick.oldColor = colour;
    if (Platform* platform = level_->PlatformAt(platformIndex))
      platform->GetBrickPos(brick.oldColor);
  }
  brick.Hide();
  // Taken before the new entry is added, so it is the new brick's place counted from zero.
  int n = Count();
  MakeRoom();
  sw::GameObject* clone = creator->TakeBrick(*collector_);
  sw::Transform& t = clone->transform();
  t.position(brick.transform().position());
  float s = t.localScale().z;
  // Pitched by 90 degrees, a brick stands its z size upright, so z sets the step. With a z scale
  // of 0.5, the third brick (n = 2) goes to 2 * 0.1 + 0.5 * 2 = 1.2.
  sw::Tween::LocalMove(t, {0, n * kStackGap + s * n, 0}, kStackTime);
  t.localEulerAngles(kStackedAngles);
  if (auto* stacked = clone->GetComponent<Brick>()) {
    auto slot = static_cast<size_t>(colour);
    if (slot < creator->brickMaterials.size())
      stacked->UseMaterial(creator->brickMaterials[slot].get());
    stacked->myColor = colour;
  }
  // Off while the brick is carried; the end of a shed turns it on again.
  if (auto* box = clone->GetComponent<sw::BoxCollider>()) box->enabled(false);
  bricks_.emplace_back(clone);
  if (effects) effects->BrickTaken(t, StackColour(*level_, colour));
  return true;
}

bool BrickStack::DropDeadTop() {
  // Only dead entries at the top go; one below a live brick stays and still counts.
  while (!bricks_.empty() && !bricks_.back())
    bricks_.pop_back();
  return !bricks_.empty();
}

void BrickStack::Release() {
  bricks_.pop_back();
}

void BrickStack::SpendTop() {
  if (bricks_.empty()) return;
  // Copied before the pop, which destroys the list's own reference.
  sw::Ref<sw::GameObject> top = bricks_.back();
  bricks_.pop_back();
  if (top) Park(*top);
}

void BrickStack::ShedAll(BaseCar& car) {
  for (auto it = bricks_.rbegin(); it != bricks_.rend(); ++it)
    if (*it) Shed(**it, car);
  bricks_.clear();
}

void BrickStack::Shed(sw::GameObject& brick, BaseCar& car) {
  sw::Transform& t = brick.transform();
  // A brick shed while still flying onto the stack leaves that flight for the fall.
  sw::Tween::KillAll(t);
  // Off the collector, or ParkAll could take the brick away in mid-fall.
  t.SetParent(nullptr, true);
  float x = sw::Random::Range(-kShedSpread, kShedSpread);
  float y = sw::Random::Range(kShedRiseMin, kShedRiseMax);
  float z = sw::Random::Range(-kShedSpread, kShedSpread);
  float spin = sw::Random::Range(-kShedSpin, kShedSpin);
  auto* body = brick.AddComponent<sw::PhysicsBody>();
  body->velocity({x, y, z});
  body->AddTorque({0, spin, 0});
  Brick* component = brick.GetComponent<Brick>();
  // The brick's own transform is the tween's target, so `brick` outlives the callback; the
  // platform it settles on is the car's when the fall ends.
  sw::Tween::Scale(t, kShedScale, kShedScaleTime)
      .OnComplete([owner = sw::Ref<BaseCar>(&car), &brick] {
        if (auto* fallen = brick.GetComponent<sw::PhysicsBody>()) sw::Destroy(fallen);
        // The car may be gone by now; the brick then stays at the height it fell to.
        if (owner) {
          // The tween dies with the brick, so the scene is still the brick's.
          if (Platform* platform =
                  sw::SceneService<LevelContext>().PlatformAt(owner->PlatformIndex()))
            sw::Tween::MoveY(brick.transform(), platform->transform().position().y + kFieldHeight,
                             kSettleTime);
        }
        // Done with or without the car, so the brick can be touched again.
        if (auto* box = brick.GetComponent<sw::BoxCollider>()) box->enabled(true);
      });
  if (component) {
    component->SetNoneColor();
    level_->AddLoose(*component);
  }
}

void BrickStack::ParkOneLeftover() {
  // Five children against four entries means one brick was released but still hangs here.
  if (collector_ && collector_->childCount() > Count())
    Park(collector_->GetChild(collector_->childCount() - 1)->gameObject());
}

void BrickStack::ParkAll() {
  // Ends only as Park takes children off the collector; `bricks_` keeps its entries.
  while (collector_ && collector_->childCount() > 0)
    Park(collector_->GetChild(collector_->childCount() - 1)->gameObject());
}

void BrickStack::Park(sw::GameObject& brick) {
  BrickCreator* creator = level_->bricks.get();
  if (creator && brick.GetComponent<Brick>()) {
    creator->ParkBrick(brick);
  } else {
    sw::Destroy(&brick);
  }
}

}  // namespace stackway
