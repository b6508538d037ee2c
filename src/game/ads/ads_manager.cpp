/*
 * Chooses, per ad format, which network adapter loads and shows it, from the network ids in the
 * settings asset. OnCreate claims the place in AdsState and builds both adapters; OnStart then
 * starts the networks, requests every format and may show the banner. Full-screen formats go
 * through ShowFullScreen and are requested again after each attempt, while banners are followed up
 * by the BannerControl routine. The adapters exist only in the instance that claimed the place,
 * which isInstanceInitialized records.
 */
#include "game/ads/ads_manager.h"

#include <exception>

#include "game/ads/ads_state.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/admob.h"
#include "platform/sdk/unity_ads.h"

namespace stackway {

void AdsManager::OnCreate() {
  if (isInstanceInitialized) return;
  AdsState& ads = AdsState::Current();
  // The early return leaves isInstanceInitialized false, so OnStart does nothing if it still runs
  // on this component, and the first manager's adapters and hook stay untouched.
  if (ads.manager && ads.manager.get() != this) {
    sw::Destroy(this);
    return;
  }
  ads.manager = this;
  adsSettings = &ConfigAsset<AdsSettings>();
  watchedRewarded = HookRef(*this, ownRewarded);
  admobAds = std::make_unique<AdmobAds>(ads);
  unityAds = std::make_unique<UnityAds>(ads);  // registers with the network before it starts
  admobAds->rewardHook = watchedRewarded;
  unityAds->rewardHook = watchedRewarded;
  isInstanceInitialized = true;
  sw::DontDestroyOnLoad(&gameObject());
}

// A failed loading leaves the game running on whatever had been set up; the failure is logged
// here, where an engine would have reported it for a start hook.
void AdsManager::OnStart() {
  if (!isInstanceInitialized) return;
  try {
    StartAds([this] { AdLoading(); });
  } catch (const std::exception& e) {
    sw::Debug::LogError(std::string("MoAdsManager start: ") + e.what());
  }
}

void AdsManager::StartAds(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    // The bare throw below passes on the original exception, so OnStart can still log its own
    // text.
    sw::Debug::Log("Ads not begin");
    throw;
  }
}

void AdsManager::AdLoading() {
  sw::unityads::Initialize(adsSettings->unityAdsConfig.GameId(), false);
  sw::admob::Initialize([](const sw::admob::InitializationStatus&) {});
  RequestBanner();
  RequestInterstitial();
  RequestRewarded();
  // Either network's flag is enough, and banner_id alone decides who shows: with banner_id "AdMob"
  // and only the Unity flag set, the AdMob banner is shown.
  if (adsSettings->adMobConfig.ShowBannerOnAppStart() ||
      adsSettings->unityAdsConfig.ShowBannerOnAppStart())
    ShowBanner();
}

bool AdsManager::CheckAdNetwork(const std::string& ad, const std::string& platform) {
  return ad == platform || ad == AdsSettings::BothNetworkId;
}

// The two checks are independent rather than if/else, because "Both" must load on both networks.
// "None" matches neither, so nothing is loaded.
void AdsManager::RequestBanner() {
  const std::string& n = Networks().banner_id;
  if (CheckAdNetwork(n, AdsSettings::AdMobNetworkId)) admobAds->RequestBanner();
  if (CheckAdNetwork(n, AdsSettings::UnityAdsNetworkId)) unityAds->RequestBanner();
}

void AdsManager::RequestInterstitial() {
  const std::string& n = Networks().interstitial_id;
  if (CheckAdNetwork(n, AdsSettings::AdMobNetworkId)) admobAds->RequestInterstitial();
  if (CheckAdNetwork(n, AdsSettings::UnityAdsNetworkId)) unityAds->RequestInterstitial();
}

void AdsManager::RequestRewarded() {
  const std::string& n = Networks().rewarded_id;
  if (CheckAdNetwork(n, AdsSettings::AdMobNetworkId)) admobAds->RequestReward();
  if (CheckAdNetwork(n, AdsSettings::UnityAdsNetworkId)) unityAds->RequestReward();
}

void AdsManager::ShowBanner() {
  const std::string& n = Networks().banner_id;
  if (n == AdsSettings::BothNetworkId) {
    const std::string& primary = adsSettings->bothSettings.PrimaryBanner();
    AdAdapter& first = Primary(primary);
    AdAdapter& other = Secondary(primary);
    first.ShowBanner();
    // The lambda runs long after this method returns; its reference is to an adapter the manager
    // owns, not to a local object.
    StartRoutine(BannerControl(&first, [&other] { other.ShowBanner(); }));
  } else if (n == AdsSettings::AdMobNetworkId) {
    admobAds->ShowBanner();
  } else if (n == AdsSettings::UnityAdsNetworkId) {
    // Unity's banner placement may not be ready yet: the routine tries it twice more.
    unityAds->ShowBanner();
    StartRoutine(BannerControl(unityAds.get(), [this] { unityAds->ShowBanner(); }));
  }
}

void AdsManager::HideBanner() {
  const std::string& n = Networks().banner_id;
  if (n == AdsSettings::BothNetworkId)
    Primary(adsSettings->bothSettings.PrimaryBanner()).HideBanner();
  else if (n == AdsSettings::AdMobNetworkId)
    admobAds->HideBanner();
  else if (n == AdsSettings::UnityAdsNetworkId)
    unityAds->HideBanner();
}

// With "Both" and AdMob as primary, AdMob is shown at 0 s by ShowBanner and again at about 5 s; if
// it is still inactive at about 6 s, it is hidden and Unity's banner is shown. The pointer is used
// across the waits, so the adapter must outlive the routine.
sw::Routine AdsManager::BannerControl(AdAdapter* platform, std::function<void()> action) {
  if (platform->IsBannerShowing()) co_await sw::WaitFrame();
  co_await sw::WaitSeconds(5);
  platform->ShowBanner();
  co_await sw::WaitSeconds(1);
  if (platform->IsBannerShowing()) co_return;
  platform->HideBanner();
  action();
}

void AdsManager::ShowInterstitial() {
  ShowFullScreen(Networks().interstitial_id, adsSettings->bothSettings.PrimaryInterstitial(),
                 &AdAdapter::ShowInterstitial);
  // Runs whether or not an ad was shown, so a failed attempt also starts a new load for the next
  // one.
  RequestInterstitial();
}

void AdsManager::ShowRewarded() {
  ShowFullScreen(Networks().rewarded_id, adsSettings->bothSettings.PrimaryReward(),
                 &AdAdapter::ShowReward);
  RequestRewarded();
}

bool AdsManager::RewardedReady() const {
  // Without initialization the settings and adapters read below were never set.
  if (!isInstanceInitialized) return false;
  const std::string& network = Networks().rewarded_id;
  const std::string& primary = adsSettings->bothSettings.PrimaryReward();
  if (network == AdsSettings::BothNetworkId)
    return Primary(primary).RewardReady() || Secondary(primary).RewardReady();
  if (network == AdsSettings::AdMobNetworkId) return admobAds->RewardReady();
  if (network == AdsSettings::UnityAdsNetworkId) return unityAds->RewardReady();
  return false;
}

// The || stops at the first success, so at most one network shows an ad. With "Both" and primary
// "AdMob", Unity is asked only when AdMob returns false.
void AdsManager::ShowFullScreen(const std::string& network, const std::string& primary,
                                bool (AdAdapter::*show)()) {
  bool shown;
  if (network == AdsSettings::BothNetworkId)
    shown = (Primary(primary).*show)() || (Secondary(primary).*show)();
  else if (network == AdsSettings::AdMobNetworkId)
    shown = ((*admobAds).*show)();
  else if (network == AdsSettings::UnityAdsNetworkId)
    shown = ((*unityAds).*show)();
  else
    return;  // the format is switched off
  if (!shown) sw::Debug::Log("No ad ready to show on " + network);
}

int AdsManager::HeightBannerAd() const {
  if (!isInstanceInitialized) return 0;
  // AdMob is asked first, so its height is the one reported if both banners are active.
  if (admobAds->IsBannerShowing()) return admobAds->HeightAd();
  if (unityAds->IsBannerShowing()) return unityAds->HeightAd();
  return 0;
}

const AdsSettings::AdsIDSettings& AdsManager::Networks() const {
  return adsSettings->CurrentPlatformSettings();
}

// Any id other than "AdMob" selects Unity. Secondary tests the same condition with the results
// swapped, so for one id the two always return different adapters; change them together.
AdAdapter& AdsManager::Primary(const std::string& primary) const {
  if (primary == AdsSettings::AdMobNetworkId) return *admobAds;
  return *unityAds;
}

AdAdapter& AdsManager::Secondary(const std::string& primary) const {
  if (primary == AdsSettings::AdMobNetworkId) return *unityAds;
  return *admobAds;
}

}  // namespace stackway
