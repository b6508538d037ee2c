#include "game/ui/menu_skip_offer.h"

#include <string>
#include <utility>

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_state.h"
#include "game/progress/play_values.h"
#include "game/ui/level_skip.h"
#include "game/ui/menu_state.h"
#include "game/ui/skip_level_button.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace stackway {

bool MenuSkipOffer::Due() {
  const PlayLabel& play = MenuState::Current().playLabel;
  return play.replaced && play.text == PlayLabel::kRetry;
}

void MenuSkipOffer::OnStart() {
  if (!Due()) gameObject().SetActive(false);
}

std::string MenuSkipOffer::Caption(float remaining) {
  // The lost panel's words, on two lines: the offer stands in the narrow room beside PLAY.
  std::string caption = SkipLevelButton::Caption(remaining);
  if (size_t space = caption.find(' '); space != std::string::npos) caption[space] = '\n';
  return caption;
}

void MenuSkipOffer::OnFrame() {
  sw::Text* text = label ? label->GetComponent<sw::Text>() : nullptr;
  if (!text) return;
  if (std::string caption = Caption(AdsState::Current().cooldowns.levelRewardRemaining);
      caption != text->text())
    text->text(std::move(caption));
}

void MenuSkipOffer::Press() {
  AdPacing* ads = AdsState::Current().pacing.get();
  if (!ads) {
    sw::Debug::Log("MenuSkipOffer: no ad pacing in this scene; no skip");
    return;
  }
  // The scene's pacing may start after this offer: its reward is listened to from the press on,
  // once. A reward after the menu was left finds the reference empty.
  if (listened_.get() != ads) {
    ads->levelRewardEvent.AddListener([self = sw::Ref<MenuSkipOffer>(this)] {
      if (MenuSkipOffer* offer = self.get()) offer->Skip();
    });
    listened_ = ads;
  }
  ads->ShowRewardedNextLevel();
}

void MenuSkipOffer::Skip() {
  const int valueLevel = MenuState::Current().valueLevel;
  SkipPastLevel(valueLevel < 0 ? PlayValues::Level() : valueLevel);
}

}  // namespace stackway
