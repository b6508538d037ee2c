/*
 * Drives the level scene's sound manager directly and reads the results from a recording audio
 * device and the recorded vibrations. The fixture loads the level scene and runs a frame before it
 * takes the manager from the scene's context, and the tests then compare what the manager's two
 * sources play. The Progress flags decide whether a sound or a vibration gets through, and one
 * test walks through their four combinations.
 */
#include "game/feedback/sound_manager.h"

#include "game/feedback/device_vibration.h"
#include "game/feedback/feedback_context.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "sound_fixture.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

using test::SoundTest;

// The level scene's sound manager, started.
class SoundManagerTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // sounds pointer.
    ASSERT_TRUE(Succeeded(engine->LoadSceneNow("level")));
    engine->Frame();
    sounds = sw::SceneService<FeedbackContext>().sounds.get();
    ASSERT_NE(sounds, nullptr);
  }
  // What each source is playing now ("" for nothing).
  std::string On(const sw::Ref<sw::AudioSource>& s) {
    return device().ClipPlayingOn(s->id()).value_or("");
  }

  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, NormalSoundsAndEffectsPlayOnTheirOwnSourcesAndOverlap) {
  sounds->PlayNormalSound(sounds->win.get());
  sounds->PlayEffectWSound(sounds->collectBrick.get());
  EXPECT_EQ(On(sounds->source), "beep");
  EXPECT_EQ(On(sounds->sourceWEffects), "tick");
}

TEST_F(SoundManagerTest, ALaterRequestOnTheSameSourceReplacesTheEarlierOne) {
  sounds->PlayNormalSound(sounds->win.get());  // beep, 0.25 s
  sounds->PlayNormalSound(sounds->collectCoin.get());
  EXPECT_EQ(On(sounds->source), "tick");

  sounds->PlayEffectWSound(sounds->brickDestroy.get());
  engine->Frame();
  sounds->PlayEffectWSound(sounds->brickDestroy.get());  // the same clip starts over
  // On() would say "beep" after one play or two, so the restart is proved by the device's list of
  // plays, which must hold both.
  const auto plays = device().PlaysOn(sounds->sourceWEffects->id());
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].clip, "beep");
}

// The three moments of the player's car as the car logic makes them: a sound and a vibration.
void BrickPickedUp(SoundManager& s) {
  s.PlayEffectWSound(s.collectBrick.get());
  DeviceVibration::Vibrate();
}
void BrickLaid(SoundManager& s) {
  s.PlayEffectWSound(s.putBrick.get());
  DeviceVibration::Vibrate();
}
void Bumped(SoundManager& s) {
  s.PlayNormalSound(s.collisionCar.get());
  DeviceVibration::Vibrate();
}

TEST_F(SoundManagerTest, SoundAndVibrationAreEachGatedByTheirOwnSetting) {
  struct Case {
    bool sound, vibrate;
  };
  for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", vibration " << c.vibrate);
    Progress::IsOnSound(c.sound);
    Progress::IsOnVibrate(c.vibrate);
    // Both records are emptied for each case, so the counts below belong to this pair of settings
    // alone.
    device().Clear();
    sw::Vibration::Clear();
    BrickPickedUp(*sounds);
    BrickLaid(*sounds);
    Bumped(*sounds);
    EXPECT_EQ(device().plays().size(), c.sound ? 3u : 0u);
    // The parentheses matter: this is three elements of 100, one for each moment, while braces
    // would give the two elements 3 and 100.
    const std::vector<int> expected = c.vibrate ? std::vector<int>(3, 100) : std::vector<int>();
    EXPECT_EQ(sw::Vibration::Recorded(), expected);
  }
}

TEST_F(SoundManagerTest, WithoutASourceARequestStaysSilent) {
  // Dropping the source leaves the manager with nothing to play on, and the request must return
  // without reaching the device.
  sounds->source.reset();
  sounds->PlayNormalSound(sounds->win.get());
  EXPECT_TRUE(device().plays().empty());
}

}  // namespace
}  // namespace stackway
