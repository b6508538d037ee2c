// The one interface through which the ad manager drives an ad network: request and show the
// three formats, tell whether a show happened, track whether the banner is active, and turn the
// network's notifications into the game's two effects: a reward paid into the reward hook, and a
// restart of the interstitial cooldown.
//
// Adapters are plain objects owned by the ad manager, not attached to any scene object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ads/ads_settings.h"
#include "game/ads/hook_ref.h"
#include "platform/engine/object.h"
#include "platform/sdk/admob_banner.h"
#include "platform/sdk/admob_full_screen.h"

namespace stackway {

class AdsState;

class AdAdapter {
 public:
  // `ads` holds the reward hook's manager and the cooldowns this adapter restarts.
  explicit AdAdapter(AdsState& ads);
  virtual ~AdAdapter() = default;
  AdAdapter(const AdAdapter&) = delete;
  AdAdapter& operator=(const AdAdapter&) = delete;

  // The reward hook this adapter pays into; taken afresh from the manager just before a payment.
  HookRef rewardHook;

  // AdMob handles (AdMob adapter only); each request replaces the interstitial and rewarded one.
  sw::admob::BannerView bannerView;
  sw::admob::InterstitialAd interstitial;
  sw::admob::RewardedAd rewardedAd;
  sw::Ref<AdsSettings> adsSettings;

  virtual void RequestBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void RequestInterstitial() = 0;
  // True when an interstitial was shown.
  virtual bool ShowInterstitial() = 0;
  virtual void RequestReward() = 0;
  // True when a rewarded ad was shown.
  virtual bool ShowReward() = 0;
  // A rewarded ad has loaded and ShowReward would show it.
  [[nodiscard]] virtual bool RewardReady() const = 0;
  // The screen height the interface keeps free for this network's banner.
  virtual int HeightAd() = 0;

  bool IsBannerShowing() const { return bannerActive; }
  // Destroys the AdMob banner or interstitial; nothing for rewarded ads.
  void DestroyAd(AdsType type);
  // Pays the hook in `rewardHook`, then restarts the reward cooldown. A hook whose component is
  // gone is logged and paid nothing.
  void AddReward();
  // Restarts the interstitial cooldown.
  void ResetInterstitial();

 protected:
  // Before a payment: the reward hook in force now, which is the manager's.
  void TakeRewardHookInForce();
  // Wraps an SDK handler so that a notification arriving after this adapter is gone is dropped.
  template <class... Args, class F>
  std::function<void(Args...)> WhileAlive(F handler) {
    return [alive = std::weak_ptr<int>(lifetime_), handler = std::move(handler)](Args... args) {
      if (!alive.expired()) handler(args...);
    };
  }
  // False, with a log line, when the settings give no id for `what`: nothing is requested then.
  static bool HasId(const std::string& id, std::string_view what);

  std::string bannerPlacement;
  std::string interstitialPlacement;
  std::string rewardedPlacement;
  bool bannerActive = false;

 private:
  AdsState& ads_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace stackway
