// The level's sounds: its clips, played on two sources, each request gated by the sound
// setting. A source plays one clip at a time, so a new request on it starts over and cuts off
// what it played: a normal sound and an effect overlap, two effects do not.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace stackway {

class SoundManager final : public sw::Behaviour {
 public:
  sw::Ref<sw::AudioClip> collectBrick;      // effects: the player's car picks up a brick
  sw::Ref<sw::AudioClip> putBrick;          // effects: it lays a brick on a bridge tile
  sw::Ref<sw::AudioClip> collisionCar;      // normal: it runs into a car or a "Stone"
  sw::Ref<sw::AudioClip> driftFinish;       // normal: a thrown car lands on a multiplier
  sw::Ref<sw::AudioClip> jumpFinish;        // normal: the finish run throws the car
  sw::Ref<sw::AudioClip> finishBrick;       // normal: the finish run's next finish object
  sw::Ref<sw::AudioClip> collectCoin;       // normal: the reward is counted into the coins
  sw::Ref<sw::AudioClip> win;               // normal: the level-complete panel opens
  sw::Ref<sw::AudioClip> fail;              // normal: the level-lost panel opens
  sw::Ref<sw::AudioClip> brickDestroy;      // effects: a car takes a destroy power
  sw::Ref<sw::AudioClip> brickNonDestroy;   // effects: a car takes a keep-bricks power
  sw::Ref<sw::AudioSource> source;          // the normal source
  sw::Ref<sw::AudioSource> sourceWEffects;  // the effects source

  void PlayNormalSound(sw::AudioClip* clip);
  void PlayEffectWSound(sw::AudioClip* clip);

  // Becomes the scene's sound player (FeedbackContext).
  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("collectBrick", &SoundManager::collectBrick);
    t.Field("putBrick", &SoundManager::putBrick);
    t.Field("collisionCar", &SoundManager::collisionCar);
    t.Field("driftFinish", &SoundManager::driftFinish);
    t.Field("jumpFinish", &SoundManager::jumpFinish);
    t.Field("finishBrick", &SoundManager::finishBrick);
    t.Field("collectCoin", &SoundManager::collectCoin);
    t.Field("win", &SoundManager::win);
    t.Field("fail", &SoundManager::fail);
    t.Field("brickDestroy", &SoundManager::brickDestroy);
    t.Field("brickNonDestroy", &SoundManager::brickNonDestroy);
    t.Field("source", &SoundManager::source);
    t.Field("sourceWEffects", &SoundManager::sourceWEffects);
  }

 private:
  static void PlayOn(sw::AudioSource* on, sw::AudioClip* clip);
};

}  // namespace stackway
