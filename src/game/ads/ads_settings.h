// The advertising settings asset "MoAdsSetting": per ad format (banner, interstitial, rewarded)
// the network that serves it, the network that goes first when both do, and each network's
// identifiers and banner options. Written only when the asset is authored; read by the ad manager
// and the two network adapters.
//
// The game targets Android: every platform-dependent value is the Android one, and the iOS
// records are carried in the asset but never read.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/core/config_asset.h"
#include "platform/engine/reflection.h"

namespace stackway {

// The three formats, for the adapters' DestroyAd.
enum class AdsType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };

class AdsSettings final : public Configuration {
 public:
  static constexpr const char* Name = "MoAdsSetting";
  static constexpr const char* DisabledNetworkId = "None";
  static constexpr const char* AdMobNetworkId = "AdMob";
  static constexpr const char* UnityAdsNetworkId = "UnityAds";
  static constexpr const char* BothNetworkId = "Both";
  // The values a format's network may take.
  static inline const std::array<std::string, 4> NetworkIds = {DisabledNetworkId, AdMobNetworkId,
                                                               UnityAdsNetworkId, BothNetworkId};
  // The values a format's primary network may take.
  static inline const std::array<std::string, 2> BothIds = {AdMobNetworkId, UnityAdsNetworkId};

  enum class BannerPosition : int { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };
  enum class BannerSize : int { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };
  enum class ConsentSetting : int { NotRequired, RequireOnlyInEEA, RequireAll };

  // The value of the running platform, which is always Android.
  template <class T>
  static const T& ReturnPlatformValues(const T& android, const T& ios) {
    (void)ios;
    return android;
  }

  // Despite their names these hold a network id (one of NetworkIds) per format, not ad units.
  struct AdsIDSettings {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("banner_id", &AdsIDSettings::banner_id);
      t.Field("interstitial_id", &AdsIDSettings::interstitial_id);
      t.Field("rewarded_id", &AdsIDSettings::rewarded_id);
    }
  };

  // The network that goes first per format (one of BothIds) when a format is on "Both".
  struct PrimarySettings {
    std::string primarybanner;
    std::string primaryInterstitial;
    std::string primaryreward;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("primarybanner", &PrimarySettings::primarybanner);
      t.Field("primaryintersitial", &PrimarySettings::primaryInterstitial);
      t.Field("primaryreward", &PrimarySettings::primaryreward);
    }
  };

  struct BothSettings {
    PrimarySettings androidPrimary;
    PrimarySettings iosPrimary;

    const std::string& PrimaryBanner() const {
      return ReturnPlatformValues(androidPrimary.primarybanner, iosPrimary.primarybanner);
    }
    const std::string& PrimaryInterstitial() const {
      return ReturnPlatformValues(androidPrimary.primaryInterstitial,
                                  iosPrimary.primaryInterstitial);
    }
    const std::string& PrimaryReward() const {
      return ReturnPlatformValues(androidPrimary.primaryreward, iosPrimary.primaryreward);
    }

    template <class Info>
    static void Describe(Info& t) {
      t.Field("androidPrimary", &BothSettings::androidPrimary);
      t.Field("iosPrimary", &BothSettings::iosPrimary);
    }
  };

  // What both networks' configurations have in common.
  struct Config {
    std::string app_id;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardId;
    bool showBannerOnStart = false;
    BannerPosition bannerPosition = BannerPosition::Top;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("app_id", &Config::app_id);
      t.Field("bannerId", &Config::bannerId);
      t.Field("interstitialId", &Config::interstitialId);
      t.Field("rewardId", &Config::rewardId);
      t.Field("showBannerOnStart", &Config::showBannerOnStart);
      t.Field("bannerposition", &Config::bannerPosition);
    }
  };

  struct AdmobConfig : Config {
    BannerSize banner_size = BannerSize::Banner;
    std::vector<std::string> deviceTestIds;

    template <class Info>
    static void Describe(Info& t) {
      Config::Describe(t);
      t.Field("banner_size", &AdmobConfig::banner_size);
      t.Field("deviceTestIds", &AdmobConfig::deviceTestIds);
    }
  };

  struct UnityConfig : Config {
    bool enableTestAds = false;  // not read: the network is always started in normal mode

    template <class Info>
    static void Describe(Info& t) {
      Config::Describe(t);
      t.Field("enableTestAds", &UnityConfig::enableTestAds);
    }
  };

  struct AdMob {
    AdmobConfig androidConfig;
    AdmobConfig iosConfig;

    const std::string& GameId() const { return Platform().app_id; }
    const std::string& BannerPlacement() const { return Platform().bannerId; }
    const std::string& InterstitialPlacement() const { return Platform().interstitialId; }
    const std::string& RewardPlacement() const { return Platform().rewardId; }
    bool ShowBannerOnAppStart() const { return Platform().showBannerOnStart; }
    AdsSettings::BannerPosition BannerPosition() const { return Platform().bannerPosition; }
    AdsSettings::BannerSize BannerSize() const { return Platform().banner_size; }
    const std::vector<std::string>& DevicesTestIds() const { return Platform().deviceTestIds; }

    template <class Info>
    static void Describe(Info& t) {
      t.Field("androidConfig", &AdMob::androidConfig);
      t.Field("iosConfig", &AdMob::iosConfig);
    }

   private:
    const AdmobConfig& Platform() const { return ReturnPlatformValues(androidConfig, iosConfig); }
  };

  // The Unity Ads network's settings (not the adapter of the same name).
  struct UnityAds {
    UnityConfig androidConfig;
    UnityConfig iosConfig;

    const std::string& GameId() const { return Platform().app_id; }
    const std::string& BannerPlacement() const { return Platform().bannerId; }
    const std::string& InterstitialPlacement() const { return Platform().interstitialId; }
    const std::string& RewardPlacement() const { return Platform().rewardId; }
    bool ShowBannerOnAppStart() const { return Platform().showBannerOnStart; }
    AdsSettings::BannerPosition BannerPosition() const { return Platform().bannerPosition; }

    template <class Info>
    static void Describe(Info& t) {
      t.Field("androidConfig", &UnityAds::androidConfig);
      t.Field("iosConfig", &UnityAds::iosConfig);
    }

   private:
    const UnityConfig& Platform() const { return ReturnPlatformValues(androidConfig, iosConfig); }
  };

  bool adsEnabled = false;  // kept in the asset; the ad code does not consult it
  ConsentSetting consentSetting = ConsentSetting::NotRequired;  // kept; not consulted
  AdsIDSettings androidSettings;
  AdsIDSettings iosSettings;
  BothSettings bothSettings;
  AdMob adMobConfig;
  UnityAds unityAdsConfig;
  bool isDetectedSdksHeaderExpanded = false;     // editing-panel state only
  std::vector<std::string> editorExpandedBoxes;  // editing-panel state only

  // The network per format of the running platform.
  const AdsIDSettings& CurrentPlatformSettings() const {
    return ReturnPlatformValues(androidSettings, iosSettings);
  }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("adsEnabled", &AdsSettings::adsEnabled);
    t.Field("consentSetting", &AdsSettings::consentSetting);
    t.Field("androidSettings", &AdsSettings::androidSettings);
    t.Field("iosSettings", &AdsSettings::iosSettings);
    t.Field("bothSettings", &AdsSettings::bothSettings);
    t.Field("adMobConfig", &AdsSettings::adMobConfig);
    t.Field("unityAdsConfig", &AdsSettings::unityAdsConfig);
    t.Field("isDetectedSdksHeaderExpanded", &AdsSettings::isDetectedSdksHeaderExpanded);
    t.Field("editorExpandedBoxes", &AdsSettings::editorExpandedBoxes);
  }
};

}  // namespace stackway

namespace sw {

template <>
struct EnumNames<stackway::AdsSettings::BannerPosition> {
  using E = stackway::AdsSettings::BannerPosition;
  static constexpr std::pair<const char*, E> values[] = {
      {"Top", E::Top},       {"TopLeft", E::TopLeft},       {"TopRight", E::TopRight},
      {"Bottom", E::Bottom}, {"BottomLeft", E::BottomLeft}, {"BottomRight", E::BottomRight}};
};

template <>
struct EnumNames<stackway::AdsSettings::BannerSize> {
  using E = stackway::AdsSettings::BannerSize;
  static constexpr std::pair<const char*, E> values[] = {{"Banner", E::Banner},
                                                         {"MediumRectangle", E::MediumRectangle},
                                                         {"IABBanner", E::IABBanner},
                                                         {"Leaderboard", E::Leaderboard},
                                                         {"SmartBanner", E::SmartBanner}};
};

template <>
struct EnumNames<stackway::AdsSettings::ConsentSetting> {
  using E = stackway::AdsSettings::ConsentSetting;
  static constexpr std::pair<const char*, E> values[] = {{"NotRequired", E::NotRequired},
                                                         {"RequireOnlyInEEA", E::RequireOnlyInEEA},
                                                         {"RequireAll", E::RequireAll}};
};

}  // namespace sw
