/*
 * Drives audio sources through a real engine and checks what a recording device took down: which
 * clip started on which source, at what volume, and whether it still plays. Time passes only as
 * the tests run frames, 60 to the second, so clip lengths translate into frame counts. Master
 * volume and the device are reached through static calls, so the fixture sets them anew for each
 * test.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "support/expected_assertions.h"

namespace sw {
namespace {

// An engine on the audio fixtures (clips "beep", 0.25 s, and "tick", 0.05 s) with a fresh
// recording device at full master volume.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    // Messages captured by an earlier test would otherwise satisfy this one's CapturedContains
    // checks.
    Debug::ClearCapture();
    RegisterAudioTypes();
    EngineOptions o;
    o.contentDir = AUDIO_FIXTURES;
    engine = std::make_unique<Engine>(o);
    engine->Install<AudioSystem>();
    // Passing nullptr puts a new recording device in place, so the list of plays starts empty.
    Audio::UseDevice(nullptr);
    AudioListener::volume(1);
  }
  void TearDown() override {
    engine.reset();
    // The master volume outlives the engine, and some tests leave it changed.
    AudioListener::volume(1);
  }

  RecordingAudioDevice& device() { return *Audio::recording(); }
  // Every source sits on an object named "Speaker", the name the log messages are checked for. An
  // unknown clip name gives a source with a null clip.
  AudioSource* NewSource(const char* clip) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip(Resources::Load<AudioClip>(clip));
    return source;
  }

  std::unique_ptr<Engine> engine;
};

TEST_F(AudioSourceTest, ClipsLoadByNameOnceAndBadFilesAreNamed) {
  AudioClip* beep = Resources::Load<AudioClip>("beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_FLOAT_EQ(beep->length(), 0.25f);
  // The second load returns the same pointer, so the clip is shared and not read into a second
  // object.
  EXPECT_EQ(Resources::Load<AudioClip>("beep"), beep);

  EXPECT_EQ(Resources::Load<AudioClip>("missing"), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("audio clip 'missing': "));
  EXPECT_TRUE(Debug::CapturedContains("sounds/missing.wav: cannot open the file"));
  EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("sounds/broken.wav: not a RIFF/WAVE file"));
}

TEST_F(AudioSourceTest, SceneSourcesPlayAtStartOnlyWhenSetToAndActive) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("sounds")));
  engine->Frame();
  auto* music = GameObject::Find("Music")->GetComponent<AudioSource>();
  auto* effects = GameObject::Find("Effects")->GetComponent<AudioSource>();
  ASSERT_TRUE(music && effects);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  // Both sources are in the scene, but one play in all means that only the music started by
  // itself.
  ASSERT_EQ(device().plays().size(), 1u);
  const PlayRecord& play = device().plays()[0];
  EXPECT_EQ(play.source, music->id());
  EXPECT_EQ(play.clip, "beep");
  EXPECT_TRUE(play.loop);
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_EQ(effects->clip()->name(), "tick");
}

TEST_F(AudioSourceTest, ANewClipOrPlayAgainStartsOverAndCutsOffTheOldOne) {
  AudioSource* source = NewSource("beep");
  source->Play();
  engine->RunFrames(6);  // 0.1 s into the 0.25 s beep
  EXPECT_TRUE(source->isPlaying());

  source->clip(Resources::Load<AudioClip>("tick"));
  EXPECT_FALSE(source->isPlaying()) << "changing the clip stops the one playing";
  source->Play();
  source->Play();
  EXPECT_EQ(device().ClipPlayingOn(source->id()), "tick");
  // The beep and both ticks are each recorded as a play, though the second tick cut off the first.
  ASSERT_EQ(device().PlaysOn(source->id()).size(), 3u);

  // Ten frames in all are 0.167 s, less than the beep's 0.25 s, so a beep still running underneath
  // would show up here as playing.
  engine->RunFrames(4);  // 0.067 s: the tick has ended, the beep did not resume
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesOverlapButEachPlaysOneClip) {
  AudioSource* normal = NewSource("beep");
  AudioSource* effect = NewSource("tick");
  normal->Play();
  effect->Play();
  EXPECT_NE(normal->id(), effect->id());
  EXPECT_EQ(device().ClipPlayingOn(normal->id()), "beep");
  EXPECT_EQ(device().ClipPlayingOn(effect->id()), "tick");
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
  AudioSource* source = NewSource("beep");
  // With the time scale at 0 game time stands still, so only real time can bring the beep to its
  // end.
  Time::timeScale(0);
  source->Play();
  engine->RunFrames(14);  // 0.233 s
  EXPECT_TRUE(source->isPlaying());
  // Sixteen frames make 0.267 s, just past the clip's 0.25 s.
  engine->RunFrames(2);
  EXPECT_FALSE(source->isPlaying());
  // The time scale is set back so that the pause does not carry over into later tests.
  Time::timeScale(1);
}

TEST_F(AudioSourceTest, MasterVolumeIsGlobalClampedAndRecordedWithEachPlay) {
  AudioSource* source = NewSource("tick");
  AudioListener::volume(0);
  // A play at master volume 0 is still recorded; it is only marked inaudible.
  source->Play();
  EXPECT_FALSE(device().plays().back().audible()) << "sound off: the click is inaudible";
  AudioListener::volume(3);
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(device().masterVolume(), 1);
  source->Play();
  EXPECT_TRUE(device().plays().back().audible());

  source->volume(-1);
  EXPECT_EQ(source->volume(), 0);
  // The source is already playing here, so the new volume has to reach the device without another
  // Play.
  source->volume(0.3f);
  EXPECT_FLOAT_EQ(device().VolumeOn(source->id()), 0.3f);

  AudioListener::volume(0.5f);
  Audio::UseDevice(nullptr);  // a new device starts at the listener's volume
  EXPECT_EQ(device().masterVolume(), 0.5f);
}

TEST_F(AudioSourceTest, InactiveSourcesAndMissingClipsPlayNothing) {
  AudioSource* source = NewSource("beep");
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "deactivating stops the sound";
  source->Play();
  EXPECT_TRUE(Debug::CapturedContains("AudioSource on 'Speaker' cannot play while inactive"));

  AudioSource* silent = NewSource("missing");
  silent->Play();
  EXPECT_TRUE(Debug::CapturedContains("AudioSource on 'Speaker' has no clip to play"));
  // Only the very first Play counts: the one on the inactive source and the one without a clip
  // each log a message and record nothing.
  EXPECT_EQ(device().plays().size(), 1u);
}

TEST_F(AudioSourceTest, ACloneIsASourceOfItsOwnWithTheSameSettings) {
  AudioSource* original = NewSource("beep");
  original->volume(0.4f);
  original->Play();
  auto* clone = Instantiate(original->gameObject())->GetComponent<AudioSource>();
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone->id(), original->id());
  EXPECT_EQ(clone->clip(), original->clip());
  EXPECT_FLOAT_EQ(clone->volume(), 0.4f);
  // The original is playing when it is cloned, so this shows that settings are copied but the
  // playing state is not.
  EXPECT_FALSE(clone->isPlaying());
  clone->Play();
  // The clone's play is recorded under its own id, which leaves the original's count at 1.
  EXPECT_EQ(device().PlaysOn(original->id()).size(), 1u);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheDevice) {
  AudioSource* source = NewSource("beep");
  // A looping clip never ends by itself, so silence afterwards can only come from the destruction.
  source->loop(true);
  source->Play();
  // The id is taken while the source still exists, because the pointer must not be used once the
  // object is destroyed.
  AudioSourceId id = source->id();
  Destroy(&source->gameObject());
  engine->Frame();
  EXPECT_FALSE(device().IsPlaying(id));
  EXPECT_EQ(device().VolumeOn(id), 0) << "the channel is released";
}

}  // namespace
}  // namespace sw
