/*
 * Checks ad requests against the cooldowns kept in AdsState and passes those let through to the
 * ads manager. OnCreate has to run first, because OnStart, OnFrame and the cooldown checks use the
 * AdsState pointer it sets; OnStart then copies the manager reference. A rewarded request passes
 * its cooldown check and reaches AskRewarded, which puts the hook to pay in place before asking
 * for the ad; a refused one ends in PopMessage.
 */
#include "game/ads/ad_pacing.h"

#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/ui/text.h"

namespace stackway {

void AdPacing::OnCreate() {
  ads = &AdsState::Current();
}

// The level-skip cooldown restarts whenever levelRewardEvent pays.
void AdPacing::OnStart() {
  ads->pacing = this;
  adsManager = ads->manager;
  // Captures the cooldowns inside AdsState rather than this component, so the listener needs
  // nothing from it.
  levelRewardEvent.AddListener([cooldowns = &ads->cooldowns] { cooldowns->RestartLevelReward(); });
  if (rewarded)
    if (AdsManager* manager = Manager("start")) manager->watchedRewarded = {*this, rewardEvent};
}

void AdPacing::OnFrame() {
  ads->cooldowns.CountDown(sw::Time::deltaTime());
}

// Does not restart the cooldown: the adapter that shows the interstitial does.
void AdPacing::ShowInterstitial(bool openDirectly) {
  if (ads->cooldowns.interstitialRemaining > 0 && !openDirectly) return;
  if (AdsManager* manager = Manager("Show_Intersitial")) manager->ShowInterstitial();
}

void AdPacing::ShowRewarded() {
  ShowRewardedFor(*this, rewardEvent);
}

void AdPacing::ShowRewardedFor(sw::Component& owner, sw::Hook& hook) {
  float remaining = ads->cooldowns.rewardedRemaining;
  // A remaining time of exactly 0 lets the request through. The cast drops the fraction, so 12.7
  // seconds left reads as "Wait 12 seconds".
  if (remaining <= 0)
    AskRewarded(owner, hook);
  else
    PopMessage("Wait " + std::to_string(static_cast<int>(remaining)) + " seconds for reward!");
}

bool AdPacing::RewardedReady() const {
  // Reads the reference directly instead of through Manager(), so polling it with no manager does
  // not fill the log.
  const AdsManager* manager = adsManager.get();
  return manager && manager->RewardedReady();
}

void AdPacing::ShowRewardedNextLevel() {
  float remaining = ads->cooldowns.levelRewardRemaining;
  if (remaining <= 0)
    AskRewarded(*this, levelRewardEvent);
  else
    PopMessage("Wait " + std::to_string(static_cast<int>(remaining)) + " seconds to skip level");
}

void AdPacing::AskRewarded(sw::Component& owner, sw::Hook& hook) {
  AdsManager* manager = Manager("Show_Rewarded");
  if (!manager) return;
  manager->watchedRewarded = {owner, hook};
  manager->ShowRewarded();
}

void AdPacing::PopMessage(const std::string& message) {
  if (!poptext) {
    sw::Debug::Log("MobilAdsShow: no poptext for \"" + message + "\"");
    return;
  }
  sw::GameObject* pop =
      sw::Instantiate(*poptext, sw::Vector3{}, sw::Quaternion::identity(), &transform());
  pop->transform().localPosition(sw::Vector3{});
  if (sw::Text* label = pop->GetComponentInChildren<sw::Text>())
    label->text(message);
  else
    sw::Debug::Log("MobilAdsShow: poptext has no text label for \"" + message + "\"");
  sw::Destroy(pop, 1);
}

AdsManager* AdPacing::Manager(const char* call) {
  if (AdsManager* manager = adsManager.get()) return manager;
  sw::Debug::Log(std::string("MobilAdsShow ") + call + ": no MoAdsManager, no ad");
  return nullptr;
}

}  // namespace stackway
