/*
 * Checks that a level theme recolours shared materials and replaces the shared sky with its own.
 * The tints apply as soon as the theme object is switched on, while the sky is read after one
 * frame. Start sets the shared sky between those two moments, so the theme's sky has to arrive
 * later to win.
 */
#include "game/level/level_theme.h"

#include "level_fixture.h"
#include "platform/render/render_settings.h"

namespace stackway::test {
namespace {

class LevelThemeTest : public LevelTest {
 protected:
  static sw::Ref<sw::Material> Load(const char* name) {
    return sw::Resources::Load<sw::Material>(name);
  }
  // The shared sky as the level manager sets it while the scene is created, then the theme.
  static void Start(sw::Ref<sw::Material> sky, std::vector<LevelTheme::Tint> tints) {
    sw::GameObject* go = Prepare("Theme");
    auto* theme = go->AddComponent<LevelTheme>();
    theme->skybox = std::move(sky);
    theme->tints = std::move(tints);
    Create(go);
    // This must come after Create: it proves that the theme overrides a sky set after its own
    // creation.
    sw::RenderSettings::skybox(Load("Blue").get());
  }
};

TEST_F(LevelThemeTest, RecoloursTheSharedMaterialsInPlaceAndSetsTheLevelsSkyOnceStarted) {
  sw::Ref<sw::Material> grey = Load("Grey"), red = Load("Red");
  // A copy of the colour, since materials are changed in place and the reference would show the
  // new value.
  const sw::Color redColor = red->color();
  // The second tint has no material; it is reported by its index, 1, and the first still applies.
  Start(Load("Green"), {{grey, {0.1f, 0.2f, 0.3f, 1}}, {nullptr, {1, 1, 1, 1}}});
  EXPECT_EQ(grey->color(), (sw::Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(Load("Grey")->color(), grey->color()) << "the one material every piece shares";
  EXPECT_EQ(red->color(), redColor) << "materials the theme does not name keep their colour";
  EXPECT_TRUE(sw::Debug::CapturedContains("tints[1] names no material"));
  engine->Frame();
  ASSERT_NE(sw::RenderSettings::skybox(), nullptr);
  EXPECT_EQ(sw::RenderSettings::skybox()->name(), "Green") << "after the shared sky was set";
}

TEST_F(LevelThemeTest, WithoutASkyOfItsOwnTheSharedSkyStays) {
  Start(nullptr, {});
  // The frame gives a late sky change the chance to happen, so the check would catch one.
  engine->Frame();
  ASSERT_NE(sw::RenderSettings::skybox(), nullptr);
  EXPECT_EQ(sw::RenderSettings::skybox()->name(), "Blue");
}

}  // namespace
}  // namespace stackway::test
