// An AdMob-like banner. It appears once it is both loaded and shown, and raises its opening
// event each time it appears. A copy is a handle to the same banner.
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/admob.h"
#include "platform/sdk/notifier.h"

namespace sw::admob {

class BannerView {
 public:
  BannerView();  // a banner without a unit id: it never loads
  BannerView(std::string unitId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  sdk::Notifier<>& OnAdOpening();

 private:
  struct State;
  std::shared_ptr<State> state_;
  [[nodiscard]] bool Usable(std::string_view call) const;
};

}  // namespace sw::admob
