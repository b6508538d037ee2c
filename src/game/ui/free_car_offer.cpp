#include "game/ui/free_car_offer.h"

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_state.h"
#include "game/core/car_complete.h"
#include "game/ui/car_unlock_panel.h"
#include "game/ui/menu_state.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace stackway {

void FreeCarOffer::OnStart() {
  if (MenuState::Current().garage.buyCar || CarUnlockPanel::NextFreeCar() < 0) {
    gameObject().SetActive(false);
    return;
  }
  // A reward that comes after the garage was left finds the reference empty.
  reward_.AddListener([self = sw::Ref<FreeCarOffer>(this)] {
    if (FreeCarOffer* offer = self.get()) offer->Open();
  });
}

AdPacing* FreeCarOffer::Pacing() const {
  AdPacing* ads = AdsState::Current().pacing.get();
  if (!ads) sw::Debug::Log("FreeCarOffer: no ad pacing in this scene; no free car");
  return ads;
}

void FreeCarOffer::Press() {
  if (adWait_ > 0) return;  // already waiting for the ad
  AdPacing* ads = Pacing();
  if (!ads) return;
  // A running cooldown has the pacing's own message.
  if (ads->RewardedReady() || AdsState::Current().cooldowns.rewardedRemaining > 0) {
    ads->ShowRewardedFor(*this, reward_);
    return;
  }
  ads->PopMessage(kLoading);
  adWait_ = kAdWait;
}

void FreeCarOffer::OnFrame() {
  if (adWait_ <= 0) return;
  AdPacing* ads = Pacing();
  if (!ads) {
    adWait_ = 0;
    return;
  }
  if (ads->RewardedReady()) {
    adWait_ = 0;
    ads->ShowRewardedFor(*this, reward_);
    return;
  }
  adWait_ -= sw::Time::unscaledDeltaTime();
  if (adWait_ <= 0) ads->PopMessage(kNoAd);
}

void FreeCarOffer::Open() {
  // Nothing left to grant (another way in took the last car): the showroom stays.
  int car = CarUnlockPanel::NextFreeCar();
  if (!panel || car < 0) return;
  if (carName) carName->text(ConfigAsset<CarComplete>().carEdits[static_cast<size_t>(car)].carName);
  for (const auto& object : showroom)
    if (object) object->SetActive(false);
  if (stand) stand->SetActive(true);
  panel->SetActive(true);
  gameObject().SetActive(false);
}

void FreeCarOffer::Close() {
  sw::SceneManager::LoadScene(sw::SceneManager::activeSceneName());
}

}  // namespace stackway
