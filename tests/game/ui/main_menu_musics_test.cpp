/*
 * Checks that the first MainMenuMusics stays the registered instance across scene loads, and that
 * the saved sound setting silences the menu when it starts. Scenes are loaded into the fixture's
 * engine, the instance is read from the shared feedback object, and sounds are judged by what the
 * recording device has noted. Removal of a duplicate takes a frame, so the tests run one before
 * they look.
 */
#include "game/feedback/main_menu_musics.h"

#include "game/progress/progress.h"
#include "platform/engine/game_object.h"
#include "sound_fixture.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

using test::SoundTest;

// A failed ASSERT returns only from this helper, so the calling test carries on after a failed
// load. The frame lets the new scene's components start and lets pending removals happen.
void Load(sw::Engine& engine, const std::string& scene) {
  ASSERT_TRUE(Succeeded(engine.LoadSceneNow(scene)));
  engine.Frame();
}

TEST_F(SoundTest, MainMenuMusicsKeepsItsFirstInstanceAcrossSceneLoads) {
  Load(*engine, "menu");
  MainMenuMusics* first = feedback->menuMusics.get();
  ASSERT_NE(first, nullptr);
  // Kept as an id so that the sound played later can be traced to the first instance's own source.
  const sw::AudioSourceId click = first->buttonClickMusic->id();

  Load(*engine, "garage");
  EXPECT_EQ(feedback->menuMusics.get(), first);
  sw::GameObject* copy = sw::GameObject::Find("GarageMusics");
  ASSERT_NE(copy, nullptr);  // the copy's object stays, without its component
  EXPECT_EQ(copy->GetComponent<MainMenuMusics>(), nullptr);

  Load(*engine, "menu");  // back in the menu: still the first one, and its sources
  EXPECT_EQ(feedback->menuMusics.get(), first);
  first->PlayClickEffect();
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_EQ(device().plays()[0].source, click);
  EXPECT_EQ(device().plays()[0].clip, "tick");
  first->PlayNewCarEffect();
  EXPECT_EQ(device().plays().back().clip, "beep");
}

TEST_F(SoundTest, MainMenuMusicsKeepsTheFirstAndRemovesOnlyALaterComponent) {
  sw::GameObject* keeperObject = sw::GameObject::Create("Keeper");
  MainMenuMusics* first = keeperObject->AddComponent<MainMenuMusics>();
  EXPECT_EQ(feedback->menuMusics.get(), first);
  EXPECT_TRUE(keeperObject->persistent());

  // A Ref turns false once its target is destroyed, which lets the checks below tell a removed
  // component from an object that stays.
  sw::Ref<sw::GameObject> copyObject = sw::GameObject::Create("Copy");
  sw::Ref<MainMenuMusics> copy = copyObject->AddComponent<MainMenuMusics>();
  EXPECT_EQ(feedback->menuMusics.get(), first);
  EXPECT_FALSE(copyObject->persistent());
  engine->Frame();
  EXPECT_FALSE(copy) << "the duplicate's component is gone";
  ASSERT_TRUE(copyObject) << "its scene object stays";

  sw::Destroy(keeperObject);
  engine->Frame();
  EXPECT_EQ(feedback->menuMusics.get(), nullptr);
  MainMenuMusics* second = sw::GameObject::Create("Second")->AddComponent<MainMenuMusics>();
  EXPECT_EQ(feedback->menuMusics.get(), second) << "taken again once the first is gone";
}

TEST_F(SoundTest, WithSoundOffTheMenuSoundsPlayAtMasterVolumeZero) {
  Progress::IsOnSound(false);
  Load(*engine, "menu");
  EXPECT_EQ(sw::AudioListener::volume(), 0);
  feedback->menuMusics.get()->PlayClickEffect();
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_FALSE(device().plays()[0].audible());

  // The settings panel turns sound back on; later scenes' copies do not run the start again.
  Progress::IsOnSound(true);
  sw::AudioListener::volume(1);
  // Off is stored while the master volume is 1, so a start run by the garage's copy would show as
  // a volume of 0.
  Progress::IsOnSound(false);
  Load(*engine, "garage");
  EXPECT_EQ(sw::AudioListener::volume(), 1);
}

TEST_F(SoundTest, WithSoundOnTheMenuLeavesTheMasterVolumeAlone) {
  // Half volume differs from both 0 and 1, so a write of either would be noticed.
  sw::AudioListener::volume(0.5f);
  Load(*engine, "menu");
  EXPECT_EQ(sw::AudioListener::volume(), 0.5f);
}

}  // namespace
}  // namespace stackway
