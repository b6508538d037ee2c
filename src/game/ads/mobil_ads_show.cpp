/*
 * Paces ad requests with countdowns and passes the allowed ones to the manager taken in OnStart. A
 * rewarded request first puts its owner and hook into the manager's Watched_Rewarded and only then
 * asks for the ad. The countdowns are static, so one reset call holds back every instance. Without
 * a manager the request is logged and dropped.
 */
#include "game/ads/mobil_ads_show.h"

#include "game/ads/mo_ads_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/ui/text.h"

namespace stackway {

void MobilAdsShow::OnStart() {
  instance = this;
  moAds = MoAdsManager::instance;
  // Paying a level skip fires this hook, which restarts its cooldown, so the payer need not know
  // about the pacing.
  Event_reward_level.AddListener(&MobilAdsShow::Reset_Rewarded_Level);
  if (rewarded)
    if (MoAdsManager* manager = Manager("start")) manager->Watched_Rewarded = {*this, Event_reward};
}

// A cooldown runs down to just below 0 and stops there.
void MobilAdsShow::OnFrame() {
  float dt = sw::Time::deltaTime();
  if (remain_intersitial >= 0) remain_intersitial -= dt;
  if (remain_reward >= 0) remain_reward -= dt;
  if (remain_reward_level >= 0) remain_reward_level -= dt;
}

// Does not restart the cooldown: the adapter that shows the interstitial does.
void MobilAdsShow::Show_Intersitial(bool opendirectly) {
  // `opendirectly` bypasses the wait only; a manager is still needed.
  if (remain_intersitial > 0 && !opendirectly) return;
  if (MoAdsManager* manager = Manager("Show_Intersitial")) manager->Show_İntersitial();
}

void MobilAdsShow::Show_Rewarded() {
  Show_Rewarded_For(*this, Event_reward);
}

void MobilAdsShow::Show_Rewarded_For(sw::Component& owner, sw::Hook& hook) {
  // The ad is allowed from 0 down. Above that the cast drops the fraction, so 12.9 seconds left
  // reads as "Wait 12 seconds".
  if (remain_reward <= 0)
    AskRewarded(owner, hook);
  else
    PopMessage("Wait " + std::to_string(static_cast<int>(remain_reward)) + " seconds for reward!");
}

void MobilAdsShow::Show_Rewarded_Next_level() {
  if (remain_reward_level <= 0)
    AskRewarded(*this, Event_reward_level);
  else
    PopMessage("Wait " + std::to_string(static_cast<int>(remain_reward_level)) +
               " seconds to skip level");
}

void MobilAdsShow::Reset_Rewarded() {
  // With Time_reward at its initial 0 this leaves no wait at all.
  remain_reward = Time_reward;
}

void MobilAdsShow::Reset_Rewarded_Level() {
  remain_reward_level = Time_reward_level;
}

void MobilAdsShow::AskRewarded(sw::Component& owner, sw::Hook& hook) {
  MoAdsManager* manager = Manager("Show_Rewarded");
  if (!manager) return;
  // Must come before the show call: the hook set here replaces the previous request's, so the
  // reward goes to the latest asker.
  manager->Watched_Rewarded = {owner, hook};
  manager->Show_Rewarded();
}

void MobilAdsShow::PopMessage(const std::string& message) {
  if (!poptext) {
    sw::Debug::Log("MobilAdsShow: no poptext for \"" + message + "\"");
    return;
  }
  sw::GameObject* pop =
      sw::Instantiate(*poptext, sw::Vector3{}, sw::Quaternion::identity(), &transform());
  // The copy is a child of this object, so a zero local position puts it at this object's origin,
  // wherever that is in the world.
  pop->transform().localPosition(sw::Vector3{});
  if (sw::Text* label = pop->GetComponentInChildren<sw::Text>())
    label->text(message);
  else
    sw::Debug::Log("MobilAdsShow: poptext has no text label for \"" + message + "\"");
  sw::Destroy(pop, 1);
}

MoAdsManager* MobilAdsShow::Manager(const char* call) {
  // Callers must test the result; `call` only names the request in the log.
  if (MoAdsManager* manager = moAds.get()) return manager;
  sw::Debug::Log(std::string("MobilAdsShow ") + call + ": no MoAdsManager, no ad");
  return nullptr;
}

}  // namespace stackway
