// The AdMob-like network stand-in: initialisation, ad requests, banner sizes and positions.
// The ad objects are in admob_banner.h and admob_full_screen.h. Frame thread only; every
// notification arrives through the frame pump (sdk.h), at a later frame than its cause.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sw::admob {

// What initialisation reports; the stand-in has nothing to tell beyond being done.
struct InitializationStatus {};

// Starts the network; `completed` runs at a later frame (it may be empty).
void Initialize(std::function<void(const InitializationStatus&)> completed);

class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddTestDevice(std::string deviceId);
    [[nodiscard]] AdRequest Build() const;

   private:
    std::vector<std::string> testDevices_;
  };

  [[nodiscard]] const std::vector<std::string>& testDevices() const { return testDevices_; }

 private:
  std::vector<std::string> testDevices_;
};

struct AdSize {
  int width;
  int height;
  std::string_view name;

  static const AdSize Banner;  // the standard banner, 50 high
  static const AdSize MediumRectangle;
  static const AdSize IABBanner;
  static const AdSize Leaderboard;
  static const AdSize SmartBanner;
};

// The network's own position numbers.
enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5
};

struct Reward {
  std::string type;
  double amount;
};

}  // namespace sw::admob
