/*
 * Turns the adapter's calls into Unity Ads calls on the placements read at construction, and takes
 * results back as a listener. Each show first passes Ready, which rejects an empty placement
 * before the network is asked. Showing a rewarded ad pays nothing by itself; payment waits for
 * OnFinished.
 */
#include "game/ads/unity_ads.h"

#include "platform/engine/log.h"

namespace stackway {

namespace unityads = sw::unityads;

UnityAds::UnityAds(AdsState& ads) : AdAdapter(ads) {
  const auto& config = adsSettings->unityAdsConfig;
  bannerPlacement = config.BannerPlacement();
  interstitialPlacement = config.InterstitialPlacement();
  rewardedPlacement = config.RewardPlacement();
  unityads::AddListener(this);
}

UnityAds::~UnityAds() {
  // The network was given a raw pointer to this object, so it must be withdrawn before the object
  // goes.
  unityads::RemoveListener(this);
}

void UnityAds::ShowBanner() {
  // Cleared first, so a placement that is not ready leaves it false even after an earlier banner.
  bannerActive = false;
  if (!Ready(bannerPlacement, "Unity Ads banner")) return;
  unityads::ShowBanner(bannerPlacement);
  bannerActive = true;
}

void UnityAds::HideBanner() {
  unityads::HideBanner();
}

bool UnityAds::ShowInterstitial() {
  if (!Ready(interstitialPlacement, "Unity Ads interstitial")) return false;
  unityads::Show(interstitialPlacement);
  // Restarted here and again in OnFinished, so the full wait counts from the ad's end.
  ResetInterstitial();
  return true;
}

bool UnityAds::RewardReady() const {
  return Ready(rewardedPlacement, "Unity Ads rewarded");
}

bool UnityAds::ShowReward() {
  if (!RewardReady()) return false;
  unityads::Show(rewardedPlacement);
  return true;
}

void UnityAds::OnReady(const std::string&) {
  sw::Debug::Log("UnityAds Ready");
}

void UnityAds::OnError(const std::string& message) {
  sw::Debug::Log("UnityAds Error: " + message);
}

void UnityAds::OnStarted(const std::string&) {
  sw::Debug::Log("UnityAds Start");
}

void UnityAds::OnFinished(const std::string& placementId, unityads::ShowResult result) {
  if (placementId == rewardedPlacement) {
    if (result != unityads::ShowResult::Finished) return;  // skipped or failed: nothing paid
    // Taken at the finish, not in ShowReward, so the hook is the one in force when the ad ends.
    TakeRewardHookInForce();
    AddReward();
  } else if (placementId == interstitialPlacement) {
    ResetInterstitial();
  }
}

bool UnityAds::Ready(const std::string& placement, std::string_view what) {
  return HasId(placement, what) && unityads::IsReady(placement);
}

}  // namespace stackway
