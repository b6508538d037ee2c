/*
 * Plays the 0.2 s clip "Shake" on a coin with a child icon and checks poses, events, looping, time
 * scale and automatic start against exact frame counts. Time moves only by running engine frames,
 * so each expected pose follows from the frames run since Play. The clip's "Done" event reaches
 * the components on the animated object: one counts the calls, the other switches animations while
 * the frame's walk over them is still under way.
 */
#include "platform/render/animation.h"

#include <vector>

#include "platform/engine/time.h"
#include "render_fixture.h"

namespace sw::test {
namespace {

// Receives the clip's "Done" event.
class Receiver final : public Component {
 public:
  int done = 0;
  void Done() { ++done; }
  template <class Info>
  static void Describe(Info& t) {
    t.Method("Done", &Receiver::Done);
  }
};

// From the same event: switches one animation off and another on.
class Switcher final : public Component {
 public:
  Animation* off = nullptr;
  Animation* on = nullptr;
  // -1 until Done runs; the test asserts a value above 0 to prove that the event came.
  float offTimeAtSwitch = -1;
  void Done() {
    offTimeAtSwitch = off->time();
    off->enabled(false);
    on->enabled(true);
  }
  template <class Info>
  static void Describe(Info& t) {
    t.Method("Done", &Switcher::Done);
  }
};

// The clip is added to the coin's animation but not made its default, so a test has to call Play
// with the name.
class AnimationTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    RegisterComponent<Receiver>("AnimationTestReceiver");
    RegisterComponent<Switcher>("AnimationTestSwitcher");
    go = GameObject::Create("Coin");
    icon = GameObject::Create("Icon");
    icon->transform().SetParent(&go->transform());
    receiver = go->AddComponent<Receiver>();
    anim = go->AddComponent<Animation>();
    anim->AddClip(Resources::Load<AnimationClip>("Shake"));
  }
  // Frames of 1/60 s until `seconds` of game time have passed since now.
  void Run(float seconds) { engine->RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  GameObject* go = nullptr;
  GameObject* icon = nullptr;
  Receiver* receiver = nullptr;
  Animation* anim = nullptr;
};

TEST_F(AnimationTest, ANamedClipPosesTheObjectAndItsChildOverTime) {
  ASSERT_TRUE(anim->Play("Shake"));
  EXPECT_TRUE(anim->IsPlaying("Shake"));
  // Three frames, a quarter of the clip: the icon's scale, going from 1 to 2, stands at 1.25, and
  // the coin's x is halfway to its peak of 1 at 0.1 s.
  Run(0.05f);
  EXPECT_NEAR(go->transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_NEAR(icon->transform().localScale().x, 1.25f, 1e-3f);
  Run(0.05f);
  EXPECT_NEAR(go->transform().localPosition().x, 1.0f, 1e-3f);
  Run(0.2f);
  EXPECT_FALSE(anim->isPlaying()) << "a Once clip stops at its end";
  EXPECT_NEAR(go->transform().localPosition().x, 0, 1e-5f);
  EXPECT_EQ(icon->transform().localScale(), Vector3(2, 2, 2)) << "and keeps its last pose";
  EXPECT_EQ(receiver->done, 1);
}

TEST_F(AnimationTest, LoopingClipsFireTheirEventsOncePerPass) {
  auto* clip = Resources::Load<AnimationClip>("Shake");
  // This sets the mode on the loaded clip itself, the same object the fixture added to the
  // animation, which is why Once is put back at the end.
  clip->wrapMode(WrapMode::Loop);
  anim->Play("Shake");
  Run(1.05f);  // five passes of 0.2 s and a bit
  EXPECT_EQ(receiver->done, 5);
  EXPECT_TRUE(anim->isPlaying());
  anim->Stop();
  // Passes would have ended at 1.2 s and 1.4 s, so a clip still running would raise the count.
  Run(0.5f);
  EXPECT_EQ(receiver->done, 5);
  clip->wrapMode(WrapMode::Once);
}

TEST_F(AnimationTest, TimeFollowsTheGameTimeScale) {
  anim->Play("Shake");
  Time::timeScale(0);
  // Sixty frames still run, but game time stands still; on unscaled time the clip would have ended
  // long before.
  Run(1.0f);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(go->transform().localPosition(), Vector3::zero());
  Time::timeScale(1);
}

TEST_F(AnimationTest, PlayingAMissingClipSaysSoAndChangesNothing) {
  EXPECT_FALSE(anim->Play("Bounce"));
  EXPECT_TRUE(Debug::CapturedContains("Animation on 'Coin' has no clip 'Bounce'"));
  EXPECT_FALSE(anim->isPlaying());
  anim->Play();  // no default clip either
  EXPECT_TRUE(Debug::CapturedContains("has no default clip"));
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
  GameObject* other = GameObject::Create("Multiplier");
  // Inactive while the component and its clip are added, so that activation is the moment the
  // default clip starts.
  other->SetActive(false);
  auto* a = other->AddComponent<Animation>();
  a->clip(Resources::Load<AnimationClip>("Shake"));
  EXPECT_FALSE(a->isPlaying());
  other->SetActive(true);
  EXPECT_TRUE(a->IsPlaying("Shake"));
}

TEST_F(AnimationTest, AnEventSwitchingAnimationsMidFrameSkipsTheOneOffAndStartsTheOneOnNext) {
  auto* clip = Resources::Load<AnimationClip>("Shake");
  auto* off = GameObject::Create("Off")->AddComponent<Animation>();
  off->clip(clip);
  off->Play();
  auto* on = GameObject::Create("On")->AddComponent<Animation>();
  // Disabled before it gets its clip, so only the switcher can start it.
  on->enabled(false);
  on->clip(clip);
  auto* switcher = go->AddComponent<Switcher>();
  switcher->off = off;
  switcher->on = on;
  anim->Play("Shake");
  // Twelve frames: the first animation reaches 0.2 s in the twelfth, when the second has moved
  // eleven times and stands at about 0.183 s.
  Run(0.2f);  // the event fires in the last of these frames
  ASSERT_GT(switcher->offTimeAtSwitch, 0);
  EXPECT_FLOAT_EQ(off->time(), switcher->offTimeAtSwitch) << "switched off before its turn";
  EXPECT_TRUE(on->isPlaying());
  EXPECT_EQ(on->time(), 0) << "switched on mid-walk: it moves from the next frame";
  Run(0.05f);
  EXPECT_GT(on->time(), 0);
  EXPECT_FLOAT_EQ(off->time(), switcher->offTimeAtSwitch);
  // The first clip has ended by now, yet its animation is still listed: the list holds enabled
  // animations, playing or not.
  EXPECT_EQ(Animation::Active(), (std::vector<Animation*>{anim, on})) << "no empty places left";
}

}  // namespace
}  // namespace sw::test
