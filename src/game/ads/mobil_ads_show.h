// How the game's screens ask for ads, with the pacing: an interstitial cooldown restarted by
// every interstitial shown, a rewarded-ad cooldown restarted by every reward paid, and a
// level-skip cooldown restarted by every level-skip reward paid. Each rewarded-ad button routes
// the next reward to its own hook; while a cooldown runs, a short message tells the seconds left.
//
// The cooldowns are class-wide: they live for the run, across scenes, and every MobilAdsShow in
// the loaded scenes counts them down once per frame in game time (so they stand still at time
// scale 0, stand still with no MobilAdsShow loaded, and run twice as fast with two).
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/hook.h"

namespace stackway {

class MoAdsManager;

class MobilAdsShow final : public sw::Behaviour {
 public:
  static constexpr float kInterstitialSeconds = 30;
  static inline float Time_intersitial = kInterstitialSeconds;
  static inline float Time_reward = 0;
  static inline float Time_reward_level = 0;
  static inline float remain_intersitial = 0;
  static inline float remain_reward = 0;
  static inline float remain_reward_level = 0;
  // What a rewarded ad asked for by Show_Rewarded pays.
  sw::Hook Event_reward;
  // What a rewarded ad asked for by Show_Rewarded_Next_level pays.
  sw::Hook Event_reward_level;
  // The message shown while a cooldown runs; it carries a text label.
  sw::Ref<sw::GameObject> poptext;
  // The last MobilAdsShow that started.
  static inline sw::Ref<MobilAdsShow> instance;
  static inline int ads_inter_remain = 0;  // zeroed at each interstitial cooldown restart

  void OnStart() override;
  void OnFrame() override;

  // Asks for an interstitial once the cooldown has run out, or at once when `opendirectly`.
  void Show_Intersitial(bool opendirectly);
  void Show_Rewarded();
  void Show_Rewarded_Next_level();
  // Show_Rewarded for a button of another component: its reward pays `hook`, which lives in
  // `owner` (a reward after `owner` is gone pays nothing).
  void Show_Rewarded_For(sw::Component& owner, sw::Hook& hook);

  // Restarts the rewarded-ad cooldown; the adapters call it after each reward paid.
  static void Reset_Rewarded();
  // Restarts the level-skip cooldown; Event_reward_level does it when it pays.
  static void Reset_Rewarded_Level();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("Event_reward", &MobilAdsShow::Event_reward);
    t.Field("Event_reward_level", &MobilAdsShow::Event_reward_level);
    t.Field("poptext", &MobilAdsShow::poptext);
    t.Field("rewarded", &MobilAdsShow::rewarded);
    t.Method("Show_Intersitial", &MobilAdsShow::Show_Intersitial);
    t.Method("Show_Rewarded", &MobilAdsShow::Show_Rewarded);
    t.Method("Show_Rewarded_Next_level", &MobilAdsShow::Show_Rewarded_Next_level);
  }

 private:
  // Hands `hook` (of `owner`) to the manager as the reward hook in force and asks for a
  // rewarded ad.
  void AskRewarded(sw::Component& owner, sw::Hook& hook);
  // Shows `message` under this object for one second.
  void PopMessage(const std::string& message);
  // The manager taken at start, or nullptr (logged) when there is none.
  MoAdsManager* Manager(const char* call);

  sw::Ref<MoAdsManager> moAds;
  bool rewarded = false;  // take over the manager's reward hook at start
};

}  // namespace stackway
