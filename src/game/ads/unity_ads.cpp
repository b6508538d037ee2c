/*
 * Shows Unity Ads placements and acts on the network's callbacks. The constructor copies the
 * placement ids from the settings, each show checks its id through Ready, and OnFinished compares
 * the reported id with the same copies to choose between paying a reward and restarting the
 * interstitial cooldown.
 */
#include "game/ads/unity_ads.h"

#include "platform/engine/log.h"

namespace stackway {

namespace unityads = sw::unityads;

UnityAds::UnityAds() {
  const auto& config = moAdsSetting->unityAdsConfig;
  banner_placemant = config.BannerPlacement();
  intersitial_placemant = config.InterstitialPlacement();
  rewarded_placemant = config.RewardPlacement();
  // Registered last, so a callback finds the placement ids already filled in.
  unityads::AddListener(this);
}

UnityAds::~UnityAds() {
  unityads::RemoveListener(this);
}

void UnityAds::ShowBanner() {
  // Cleared first, so the flag stays false when the banner is not ready.
  banner_Active = false;
  if (!Ready(banner_placemant, "Unity Ads banner")) return;
  unityads::ShowBanner(banner_placemant);
  banner_Active = true;
}

void UnityAds::Hide_Banner() {
  unityads::HideBanner();
}

bool UnityAds::Show_Intersitial() {
  if (!Ready(intersitial_placemant, "Unity Ads interstitial")) return false;
  unityads::Show(intersitial_placemant);
  // Restarted at the show and again in OnFinished, so the full interval counts from the end of the
  // ad.
  Reset_Intersitial();
  return true;
}

bool UnityAds::Show_Reward() {
  if (!Ready(rewarded_placemant, "Unity Ads rewarded")) return false;
  unityads::Show(rewarded_placemant);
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
  // Tested first: an id used for both placements would count as rewarded.
  if (placementId == rewarded_placemant) {
    if (result != unityads::ShowResult::Finished) return;  // skipped or failed: nothing paid
    // The hook is taken before Add_Reward pays.
    TakeRewardHookInForce();
    Add_Reward();
  } else if (placementId == intersitial_placemant) {
    Reset_Intersitial();
  }
}

bool UnityAds::Ready(const std::string& placement, std::string_view what) {
  return HasId(placement, what) && unityads::IsReady(placement);
}

}  // namespace stackway
