// The game's one entry point to advertising, kept for the whole run across scene loads. It
// starts both networks, has the adapters load each format, and shows a format on the network the
// settings asset names for it, falling back to the other network when the format is on "Both".
// It holds the reward hook in force, which a rewarded ad pays into, and reports the banner's
// height. The first manager created stays in charge (the engine's AdsState holds it); a later
// one removes its own component.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ads/admob_ads.h"
#include "game/ads/ads_settings.h"
#include "game/ads/hook_ref.h"
#include "game/ads/unity_ads.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/hook.h"
#include "platform/engine/routine.h"

namespace stackway {

class AdsManager final : public sw::Behaviour {
 public:
  // The reward hook in force: what a rewarded ad pays when it pays. Starts as the manager's own
  // hook, to which nothing is bound; a rewarded-ad button puts its own hook here before it asks.
  HookRef watchedRewarded;

  void OnCreate() override;
  void OnStart() override;

  // Runs `action`; a failure is logged as "Ads not begin" and passed on.
  void StartAds(const std::function<void()>& action);
  void AdLoading();

  void RequestBanner();
  void RequestInterstitial();
  void RequestRewarded();

  void ShowBanner();
  void HideBanner();
  // Shows `platform`'s banner again after 5 s; if it is still not active 1 s later, hides it and
  // runs `action` (the fallback banner). Game time: it stands still while play is paused.
  sw::Routine BannerControl(AdAdapter* platform, std::function<void()> action);

  void ShowInterstitial();
  void ShowRewarded();
  // A rewarded ad has loaded on a network the format shows on, so ShowRewarded would show it.
  [[nodiscard]] bool RewardedReady() const;

  // The height the interface keeps free for the active banner, 0 when none is active.
  int HeightBannerAd() const;

  // True when the format's network id `ad` is `platform` or "Both" (exact comparison).
  static bool CheckAdNetwork(const std::string& ad, const std::string& platform);

  template <class Info>
  static void Describe(Info& t) {
    t.Method("ShowBanner", &AdsManager::ShowBanner);
    t.Method("HideBanner", &AdsManager::HideBanner);
    t.Method("Show_İntersitial", &AdsManager::ShowInterstitial);
    t.Method("Show_Rewarded", &AdsManager::ShowRewarded);
  }

 private:
  const AdsSettings::AdsIDSettings& Networks() const;
  // The adapter a "Both" format shows on first, given its primary network id, and the other one.
  AdAdapter& Primary(const std::string& primary) const;
  AdAdapter& Secondary(const std::string& primary) const;
  // Shows on the network(s) `network` names; `show` is the adapter's show of the format.
  void ShowFullScreen(const std::string& network, const std::string& primary,
                      bool (AdAdapter::*show)());

  bool isInstanceInitialized = false;
  sw::Ref<AdsSettings> adsSettings;
  std::unique_ptr<AdmobAds> admobAds;
  std::unique_ptr<UnityAds> unityAds;
  sw::Hook ownRewarded;
};

}  // namespace stackway
