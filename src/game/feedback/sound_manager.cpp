/*
 * Registers itself as the scene's sound player; both play calls share one gate and differ only in
 * their source.
 */
#include "game/feedback/sound_manager.h"

#include "game/feedback/feedback_context.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"

namespace stackway {

void SoundManager::OnCreate() {
  sw::SceneService<FeedbackContext>().sounds = this;
}

void SoundManager::PlayNormalSound(sw::AudioClip* clip) {
  PlayOn(source.get(), clip);
}

void SoundManager::PlayEffectWSound(sw::AudioClip* clip) {
  PlayOn(sourceWEffects.get(), clip);
}

// The setting is read at each request, so switching sound off does not stop a clip already
// playing.
void SoundManager::PlayOn(sw::AudioSource* on, sw::AudioClip* clip) {
  // A scene without that source stays silent.
  if (!Progress::IsOnSound() || !on) return;
  on->clip(clip);
  on->Play();
}

}  // namespace stackway
