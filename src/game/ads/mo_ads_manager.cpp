/*
 * Creates one adapter per network, then routes each request and show by the network id the
 * settings give that format. OnCreate claims the shared instance and builds the adapters; OnStart
 * then initialises both networks, requests all three formats and may show the banner. Full-screen
 * shows go through ShowFullScreen and are followed by a new request, while banners are followed up
 * by the Banner_Control routine. The adapters exist only once isInstanceInitialized is true, so
 * OnStart and HeightBannerAd test it first.
 */
#include "game/ads/mo_ads_manager.h"

#include <exception>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/admob.h"
#include "platform/sdk/unity_ads.h"

namespace stackway {

using Quorvel::MoAdsSetting;

void MoAdsManager::OnCreate() {
  if (isInstanceInitialized) return;
  // A duplicate returns with isInstanceInitialized still false, so its OnStart does nothing even
  // if it runs before the removal.
  if (instance && instance.get() != this) {
    sw::Destroy(this);
    return;
  }
  instance = this;
  moAdsSetting = MoAdsSetting::Instance();
  Watched_Rewarded = HookRef(*this, ownRewarded);
  admobAds = std::make_unique<Quorvel::AdmobAds>();
  unityAds = std::make_unique<UnityAds>();  // registers with the network before it starts
  // Each adapter gets a copy of the reference. A later change to Watched_Rewarded reaches it only
  // through TakeRewardHookInForce.
  admobAds->addreward = Watched_Rewarded;
  unityAds->addreward = Watched_Rewarded;
  // Set last, so an exception in the steps above leaves the manager marked as not ready.
  isInstanceInitialized = true;
  sw::DontDestroyOnLoad(&gameObject());
}

// A failed loading leaves the game running on whatever had been set up; the failure is logged
// here, where an engine would have reported it for a start hook.
void MoAdsManager::OnStart() {
  if (!isInstanceInitialized) return;
  try {
    Start_Ads([this] { AdLoading(); });
  } catch (const std::exception& e) {
    sw::Debug::LogError(std::string("MoAdsManager start: ") + e.what());
  }
}

void MoAdsManager::Start_Ads(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    sw::Debug::Log("Ads not begin");
    // Rethrown so that OnStart can log the cause; this line records only that the start failed.
    throw;
  }
}

void MoAdsManager::AdLoading() {
  sw::unityads::Initialize(moAdsSetting->unityAdsConfig.GameId(), false);
  sw::admob::Initialize([](const sw::admob::InitializationStatus&) {});
  RequestBanner();
  RequestInterstial();
  RequestRewarded();
  // Either network's flag is enough, whichever network serves the banner.
  if (moAdsSetting->adMobConfig.ShowBannerOnAppStart() ||
      moAdsSetting->unityAdsConfig.ShowBannerOnAppStart())
    ShowBanner();
}

bool MoAdsManager::CheckAdNetwork(const std::string& ad, const std::string& platform) {
  return ad == platform || ad == MoAdsSetting::BothNetworkId;
}

// The two tests are independent: "Both" requests from each adapter, "None" from neither. The other
// two requests work the same way.
void MoAdsManager::RequestBanner() {
  const std::string& n = Networks().banner_id;
  if (CheckAdNetwork(n, MoAdsSetting::AdMobNetworkId)) admobAds->Request_Banner();
  if (CheckAdNetwork(n, MoAdsSetting::UnityAdsNetworkId)) unityAds->Request_Banner();
}

void MoAdsManager::RequestInterstial() {
  const std::string& n = Networks().interstitial_id;
  if (CheckAdNetwork(n, MoAdsSetting::AdMobNetworkId)) admobAds->Request_Intersitial();
  if (CheckAdNetwork(n, MoAdsSetting::UnityAdsNetworkId)) unityAds->Request_Intersitial();
}

void MoAdsManager::RequestRewarded() {
  const std::string& n = Networks().rewarded_id;
  if (CheckAdNetwork(n, MoAdsSetting::AdMobNetworkId)) admobAds->Request_Reward();
  if (CheckAdNetwork(n, MoAdsSetting::UnityAdsNetworkId)) unityAds->Request_Reward();
}

void MoAdsManager::ShowBanner() {
  const std::string& n = Networks().banner_id;
  if (n == MoAdsSetting::BothNetworkId) {
    const std::string& primary = moAdsSetting->bothSettings.Primary_banner();
    MobilAds& first = Primary(primary);
    MobilAds& other = Secondary(primary);
    first.ShowBanner();
    // The lambda outlives this call, but what it refers to is the adapter, which the manager owns,
    // not a local. If the first banner stays inactive, the other one appears after about 6 s (5 +
    // 1).
    StartRoutine(Banner_Control(&first, [&other] { other.ShowBanner(); }));
  } else if (n == MoAdsSetting::AdMobNetworkId) {
    admobAds->ShowBanner();
  } else if (n == MoAdsSetting::UnityAdsNetworkId) {
    // Unity's banner placement may not be ready yet: the routine tries it twice more.
    unityAds->ShowBanner();
    StartRoutine(Banner_Control(unityAds.get(), [this] { unityAds->ShowBanner(); }));
  }
}

void MoAdsManager::HideBanner() {
  const std::string& n = Networks().banner_id;
  if (n == MoAdsSetting::BothNetworkId)
    Primary(moAdsSetting->bothSettings.Primary_banner()).Hide_Banner();
  else if (n == MoAdsSetting::AdMobNetworkId)
    admobAds->Hide_Banner();
  else if (n == MoAdsSetting::UnityAdsNetworkId)
    unityAds->Hide_Banner();
}

// Takes `action` by value so the coroutine keeps its own copy across the waits. `platform` is a
// plain pointer and must outlive the routine. For Unity alone the shows fall at about 0, 5 and 6
// s, the last being `action`.
sw::Routine MoAdsManager::Banner_Control(MobilAds* platform, std::function<void()> action) {
  if (platform->IsBannerShowing()) co_await sw::WaitFrame();
  co_await sw::WaitSeconds(5);
  platform->ShowBanner();
  co_await sw::WaitSeconds(1);
  if (platform->IsBannerShowing()) co_return;
  platform->Hide_Banner();
  action();
}

void MoAdsManager::Show_İntersitial() {
  ShowFullScreen(Networks().interstitial_id, moAdsSetting->bothSettings.Primary_intersitial(),
                 &MobilAds::Show_Intersitial);
  // Requested again whether or not anything was shown, so a failed load gets another try here.
  RequestInterstial();
}

void MoAdsManager::Show_Rewarded() {
  ShowFullScreen(Networks().rewarded_id, moAdsSetting->bothSettings.Primary_reward(),
                 &MobilAds::Show_Reward);
  RequestRewarded();
}

// `show` is a pointer to a virtual method, so the call lands in the adapter's own override. On
// "Both" the second adapter is asked only if the first returns false, so at most one ad is shown
// per call.
void MoAdsManager::ShowFullScreen(const std::string& network, const std::string& primary,
                                  bool (MobilAds::*show)()) {
  bool shown;
  if (network == MoAdsSetting::BothNetworkId)
    shown = (Primary(primary).*show)() || (Secondary(primary).*show)();
  else if (network == MoAdsSetting::AdMobNetworkId)
    shown = ((*admobAds).*show)();
  else if (network == MoAdsSetting::UnityAdsNetworkId)
    shown = ((*unityAds).*show)();
  else
    return;  // the format is switched off
  if (!shown) sw::Debug::Log("No ad ready to show on " + network);
}

int MoAdsManager::HeightBannerAd() const {
  if (!isInstanceInitialized) return 0;
  // AdMob is asked first, so its height is the one reported if both banners are active.
  if (admobAds->IsBannerShowing()) return admobAds->HeightAd();
  if (unityAds->IsBannerShowing()) return unityAds->HeightAd();
  return 0;
}

const MoAdsSetting::AdsIDSettings& MoAdsManager::Networks() const {
  return moAdsSetting->CurrentPlatformSettings();
}

// Any id other than "AdMob" selects Unity, even an empty or unknown one. Secondary makes the same
// test with the results swapped, so the two never return the same adapter.
MobilAds& MoAdsManager::Primary(const std::string& primary) const {
  if (primary == MoAdsSetting::AdMobNetworkId) return *admobAds;
  return *unityAds;
}

MobilAds& MoAdsManager::Secondary(const std::string& primary) const {
  if (primary == MoAdsSetting::AdMobNetworkId) return *unityAds;
  return *admobAds;
}

}  // namespace stackway
