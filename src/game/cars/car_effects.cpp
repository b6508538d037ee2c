#include "game/cars/car_effects.h"

#include "game/cars/base_car.h"
#include "game/level/brick_creator.h"
#include "game/level/level_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr float kPopSwell = 1.7f;  // the taken brick starts this much larger ...
constexpr float kPopTime = 0.35f;  // ... and settles to its stacked size in this time
constexpr int kPuffCount = 10;
constexpr int kSparkCount = 14;
constexpr float kTrailAlpha = 0.55f;
}  // namespace

sw::Color StackColour(const LevelContext& level, GameColors c) {
  const BrickCreator* creator = level.bricks.get();
  auto slot = static_cast<size_t>(c);
  if (!creator || c == GameColors::None || slot >= creator->brickMaterials.size() ||
      !creator->brickMaterials[slot])
    return sw::Color::white();
  return creator->brickMaterials[slot]->color();
}

void CarEffects::BrickTaken(sw::Transform& stacked, sw::Color colour) {
  sw::Vector3 size = stacked.localScale();
  stacked.localScale(size * kPopSwell);
  sw::Tween::Scale(stacked, size, kPopTime).SetEase(sw::Ease::OutBack);
  if (!puff) return;
  puff->startColor(colour);
  puff->EmitAt(stacked.position(), kPuffCount);
}

void CarEffects::Bumped(sw::Vector3 where) {
  if (sparks) sparks->EmitAt(where, kSparkCount);
}

void CarEffects::OnCreate() {
  level_ = &sw::SceneService<LevelContext>();
}

void CarEffects::OnFrame() {
  if (!car_) {
    // The player's car starts with a rival body too, which the level start removes: the body
    // that stays is the one to follow.
    sw::Transform* parent = transform().parent();
    if (!parent) return;
    car_ = parent->gameObject().GetComponent<BaseCar>();
    if (!car_) return;
  }
  if (car_->myColor != painted_) PaintTrail();
}

void CarEffects::PaintTrail() {
  painted_ = car_->myColor;
  if (!trail) return;
  sw::Color c = StackColour(*level_, painted_);
  c.a = kTrailAlpha;
  trail->startColor(c);
}

}  // namespace stackway
