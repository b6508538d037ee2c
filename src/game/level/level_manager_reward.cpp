// The level's coin reward after the finish throw: the coins are stored at once and counted up
// on screen, confetti bursts three times where the car landed, and the level-complete panel opens
// two seconds later.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/feedback/car_feedback.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr int kRewardDivisor = 20;
constexpr float kCountUpTime = 1;
constexpr float kFirstExtraBurst = 0.4f;
constexpr float kSecondExtraBurst = 0.8f;
constexpr float kWinMenuDelay = 2;

// The balance after a reward, held at the largest int instead of wrapping round to a debt.
int CoinsAfter(int balance, int64_t reward) {
  return static_cast<int>(std::min<int64_t>(balance + reward, std::numeric_limits<int>::max()));
}
}  // namespace

void LevelManager::PlayCurrencyEffect(sw::GameObject* confettiObjectN, float z, int no) {
  if (coinObject) coinObject->SetActive(true);
  if (coinAnimation) coinAnimation->Play();
  int start = Progress::CoinCount();
  // The base is divided first: a CoinValue below 20 pays nothing whatever the multiplier.
  int end = CoinsAfter(start, int64_t{CoinValue / kRewardDivisor} * no);
  earned_ = end - start;
  auto show = [this](int counter) {
    if (coinText) coinText->text(std::to_string(counter));
  };
  // The tween is linked to this manager, so the callbacks never outlive it.
  landingConfetti_ = confettiObjectN;
  landingZ_ = z;
  sw::Tween::To([start] { return start; }, show, end, kCountUpTime)
      .SetTarget(*this)
      .OnComplete([this] { BurstConfetti(landingConfetti_.get(), landingZ_); });
  // Stored now, not when the count-up ends: leaving the level meanwhile keeps the coins.
  Progress::SetCoinCount(end);
  feedback::PlayNormal(&SoundManager::collectCoin);
  StartRoutine(OpenWinMenu());
}

void LevelManager::BurstConfetti(sw::GameObject* confetti, float z) {
  if (!confetti) return;
  sw::Transform& t = confetti->transform();
  sw::Vector3 p = t.position();
  t.position({p.x, p.y, z});
  pos = t.position();
  // Each system is started on its own, so one nested under another is not started twice.
  for (sw::ParticleSystem* particles : confetti->GetComponentsInChildren<sw::ParticleSystem>())
    particles->Play(false);
  Invoke("CreateNewConfetti", kFirstExtraBurst);
  Invoke("CreateNewConfetti", kSecondExtraBurst);
}

void LevelManager::CreateNewConfetti() {
  // The extra bursts go off where the first one did: the finish field stands raised over the
  // ground, and a burst at ground level would go off out of sight under it.
  if (confettiObject) sw::Instantiate(*confettiObject, pos, sw::Quaternion::identity());
}

sw::Routine LevelManager::OpenWinMenu() {
  co_await sw::WaitSeconds(kWinMenuDelay);
  context_->winMenuDue.Raise();
}

}  // namespace stackway
