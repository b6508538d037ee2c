/*
 * Takes the level's earnings once at the start, 0 without a level, then turns elapsed time into a
 * count each frame until the shown number meets the total.
 */
#include "game/ui/earned_coins.h"

#include <algorithm>
#include <string>

#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace stackway {

void EarnedCoins::OnStart() {
  const LevelManager* level = sw::SceneService<LevelContext>().level.get();
  earned_ = level ? level->Earned() : 0;
  elapsed_ = 0;
  Show(0);
}

void EarnedCoins::OnFrame() {
  if (shown_ == earned_) return;
  elapsed_ += sw::Time::unscaledDeltaTime();
  float done = std::min(elapsed_ / kCountUpSeconds, 1.0f);
  // The cast truncates: 50 coins read 25 at 0.3 s.
  Show(static_cast<int>(static_cast<float>(earned_) * done));
}

void EarnedCoins::Show(int coins) {
  if (coins == shown_) return;
  shown_ = coins;
  if (label) label->text("+" + std::to_string(coins));
}

}  // namespace stackway
