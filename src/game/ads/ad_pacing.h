// How the game's screens ask for ads, with the pacing: an interstitial cooldown restarted by
// every interstitial shown, a rewarded-ad cooldown restarted by every reward paid, and a
// level-skip cooldown restarted by every level-skip reward paid. Each rewarded-ad button routes
// the next reward to its own hook; while a cooldown runs, a short message tells the seconds left.
//
// The cooldowns live for the run, across scenes, in the engine's AdsState: every AdPacing in the
// loaded scenes counts them down once per frame in game time (so they stand still at time scale
// 0, stand still with no AdPacing loaded, and run twice as fast with two).
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/hook.h"

namespace stackway {

class AdsManager;
class AdsState;

class AdPacing final : public sw::Behaviour {
 public:
  // What a rewarded ad asked for by ShowRewarded pays.
  sw::Hook rewardEvent;
  // What a rewarded ad asked for by ShowRewardedNextLevel pays.
  sw::Hook levelRewardEvent;
  // The message shown while a cooldown runs; it carries a text label.
  sw::Ref<sw::GameObject> poptext;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  // Asks for an interstitial once the cooldown has run out, or at once when `openDirectly`.
  void ShowInterstitial(bool openDirectly);
  void ShowRewarded();
  void ShowRewardedNextLevel();
  // ShowRewarded for a button of another component: its reward pays `hook`, which lives in
  // `owner` (a reward after `owner` is gone pays nothing).
  void ShowRewardedFor(sw::Component& owner, sw::Hook& hook);
  // A rewarded ad has loaded (never with no manager in the run).
  [[nodiscard]] bool RewardedReady() const;
  // Shows `message` under this object for one second.
  void PopMessage(const std::string& message);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("Event_reward", &AdPacing::rewardEvent);
    t.Field("Event_reward_level", &AdPacing::levelRewardEvent);
    t.Field("poptext", &AdPacing::poptext);
    t.Field("rewarded", &AdPacing::rewarded);
    t.Method("Show_Intersitial", &AdPacing::ShowInterstitial);
    t.Method("Show_Rewarded", &AdPacing::ShowRewarded);
    t.Method("Show_Rewarded_Next_level", &AdPacing::ShowRewardedNextLevel);
  }

 private:
  // Hands `hook` (of `owner`) to the manager as the reward hook in force and asks for a
  // rewarded ad.
  void AskRewarded(sw::Component& owner, sw::Hook& hook);
  // The manager taken at start, or nullptr (logged) when there is none.
  AdsManager* Manager(const char* call);

  AdsState* ads = nullptr;  // the engine's, taken at creation
  sw::Ref<AdsManager> adsManager;
  bool rewarded = false;  // take over the manager's reward hook at start
};

}  // namespace stackway
