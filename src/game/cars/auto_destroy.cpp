#include "game/cars/auto_destroy.h"

#include "game/cars/base_car.h"
#include "game/feedback/car_feedback.h"
#include "game/level/platform.h"
#include "platform/render/particle_system.h"

namespace stackway {

namespace {
constexpr float kBlinkTime = 4;  // of `time`, the last seconds blink
constexpr int kBlinks = 4;
constexpr float kBlinkHalf = 0.6f;
}  // namespace

void AutoDestroy::SetTarget(BaseCar* target, bool destroyingPower, sw::GameObject* particle) {
  destroying = destroyingPower;
  car = target;
  if (!target) return;
  // At most one power per car: the one held ends now, its aura with it.
  auto endHeld = [target](bool& held) {
    if (!held) return;
    held = false;
    if (target->lastPowerObject) sw::Destroy(target->lastPowerObject.get());
    target->lastPowerObject = nullptr;
  };
  endHeld(target->hasDestroyingPower);
  endHeld(target->hasNoDestroyingPower);
  target->lastPowerObject = particle;
  (destroying ? target->hasDestroyingPower : target->hasNoDestroyingPower) = true;
  feedback::PlayEffect(destroying ? &SoundManager::brickDestroy : &SoundManager::brickNonDestroy);
}

void AutoDestroy::OnStart() {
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
  if (destroying) {
    if (car) car->hasDestroyingPower = false;
    Platform::hasDestroyPower = false;
  } else {
    if (car) car->hasNoDestroyingPower = false;
    Platform::hasNoDestroyPower = false;
  }
}

}  // namespace stackway
