#include "game/cars/auto_destroy.h"

#include "game/cars/base_car.h"
#include "game/feedback/car_feedback.h"
#include "game/level/level_context.h"
#include "platform/engine/engine.h"
#include "platform/render/particle_system.h"

namespace stackway {

namespace {
constexpr float kBlinkTime = 4;  // of `time`, the last seconds blink
constexpr int kBlinks = 4;
constexpr float kBlinkHalf = 0.6f;
}  // namespace

void AutoDestroy::SetTarget(BaseCar* target, PowerType power, sw::GameObject* particle) {
  kind = power;
  car = target;
  if (!target) return;
  target->power().Take(kind, particle);
  feedback::PlayEffect(kind == PowerType::Destroy ? &SoundManager::brickDestroy
                                                  : &SoundManager::brickNonDestroy);
}

void AutoDestroy::OnStart() {
  level_ = &sw::SceneService<LevelContext>();
  StartRoutine(Destroying());
}

sw::Routine AutoDestroy::Destroying() {
  co_await sw::WaitSeconds(time - kBlinkTime);
  for (int i = 0; i < kBlinks; ++i) {
    Blink(0);
    co_await sw::WaitSeconds(kBlinkHalf);
    Blink(1);
    co_await sw::WaitSeconds(kBlinkHalf);
  }
  // Replaced by a newer power in this very frame: the newer one is not ours to end.
  if (gameObject().destroyPending()) co_return;
  EndPower();
  sw::Destroy(&gameObject());
}

void AutoDestroy::Blink(float alpha) {
  if (auto* particles = gameObject().GetComponentInChildren<sw::ParticleSystem>()) {
    sw::Color c = particles->startColor();
    c.a = alpha;
    particles->startColor(c);
  }
}

void AutoDestroy::EndPower() {
  if (car) car->power().End(kind);
  // The platforms may place a pickup of this kind again.
  if (kind == PowerType::Destroy) {
    level_->hasDestroyPower = false;
  } else {
    level_->hasNoDestroyPower = false;
  }
}

}  // namespace stackway
