/*
 * Plays a clip named by member pointer, looking the scene's SoundManager up afresh on each
 * request.
 */
#include "game/feedback/car_feedback.h"

#include "game/feedback/feedback_context.h"
#include "platform/engine/engine.h"

namespace stackway::feedback {

namespace {
// A scene without a SoundManager stays silent.
SoundManager* Sounds() {
  return sw::SceneService<FeedbackContext>().sounds.get();
}
}  // namespace

void PlayNormal(Clip clip) {
  // The pointer is applied only once a manager is found.
  if (SoundManager* sound = Sounds()) sound->PlayNormalSound((sound->*clip).get());
}

void PlayEffect(Clip clip) {
  if (SoundManager* sound = Sounds()) sound->PlayEffectWSound((sound->*clip).get());
}

}  // namespace stackway::feedback
