#include "game/ui/skip_level_button.h"

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_state.h"
#include "game/ui/level_complete.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace stackway {

void SkipLevelButton::OnStart() {
  ads_ = &AdsState::Current();
  AdPacing* ads = ads_->pacing.get();
  if (!ads) {
    sw::Debug::Log("SkipLevelButton: no ad pacing in this scene; the skip pays nothing");
    return;
  }
  LevelComplete* panel = flow ? flow->GetComponent<LevelComplete>() : nullptr;
  if (!panel) {
    sw::Debug::Log("SkipLevelButton: its flow has no LevelComplete; the skip pays nothing");
    return;
  }
  // The panel may be gone (the scene left) when a late reward arrives: the reference says so.
  ads->levelRewardEvent.AddListener([target = sw::Ref<LevelComplete>(panel)] {
    if (LevelComplete* p = target.get()) p->SkipLevel();
  });
}

void SkipLevelButton::OnFrame() {
  if (sw::Text* text = label ? label->GetComponent<sw::Text>() : nullptr)
    text->text(Caption(ads_->cooldowns.levelRewardRemaining));
}

void SkipLevelButton::Press() {
  LevelComplete* panel = flow ? flow->GetComponent<LevelComplete>() : nullptr;
  // After RETRY the scene is going: a rewarded ad now would play over the next one for nothing.
  if (panel && panel->Leaving()) return;
  AdPacing* ads = AdsState::Current().pacing.get();
  if (!ads) return;
  // The ad outlasts the panel's timed wait: the panel waits for the reward, or RETRY.
  if (panel && ads_->cooldowns.levelRewardRemaining <= 0) panel->HoldForSkip();
  ads->ShowRewardedNextLevel();
}

// The cast drops the fraction: 12.9 reads "SKIP IN 12s", and 0.4 reads "SKIP IN 0s" until the
// value reaches zero.
std::string SkipLevelButton::Caption(float remaining) {
  if (remaining <= 0) return "SKIP LEVEL";
  return "SKIP IN " + std::to_string(static_cast<int>(remaining)) + "s";
}

}  // namespace stackway
