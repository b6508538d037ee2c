/*
 * Checks how the label over a car gets its name, its plate and its facing, on cars put together by
 * hand in a scene without a level. A player's root carries a Car component and a rival's does not;
 * the player's name comes from the stored progress, a rival's out of the scene's carNames pool. A
 * test fills the pool before it builds the cars and then runs frames, so the names are there
 * however early a label reads them. Results are read from the label's text, the image on its
 * parent and what is left in the pool.
 */
#include "game/ui/name_text.h"

#include <gmock/gmock.h>

#include "game/cars/car.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "menu_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace stackway::test {
namespace {

using ::testing::UnorderedElementsAre;

class NameTextTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load("Garage");  // an empty scene to build cars in
    // The first test compares the canvas's camera with Camera::main(), so the scene needs a camera
    // with the main tag.
    sw::GameObject* camera = sw::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->AddComponent<sw::Camera>();
  }
  void TearDown() override {
    // Must come before the base's TearDown, which destroys the engine and its scenes.
    sw::SceneService<LevelContext>().carNames.clear();
    MenuTest::TearDown();
  }
  static sw::Image* Plate(sw::Text* label) {
    // Relies on the hierarchy LabelledCar builds: the label's direct parent holds both the canvas
    // and the plate.
    return label->transform().parent()->gameObject().GetComponent<sw::Image>();
  }
  // A car root with a world-space canvas over it carrying the name label.
  sw::Text* LabelledCar(const std::string& name, bool player) {
    sw::GameObject* car = sw::GameObject::Create(name);
    if (player) {
      car->AddComponent<Car>()->enabled(false);  // its own start needs a whole level
    }
    sw::GameObject* canvas = sw::GameObject::Create("NameLabel");
    canvas->transform().SetParent(&car->transform(), false);
    canvas->transform().localPosition({0, 2.6f, 0});
    canvas->AddComponent<sw::Canvas>()->renderMode = sw::RenderMode::WorldSpace;
    canvas->AddComponent<sw::Image>();  // the plate behind the name
    sw::GameObject* label = sw::GameObject::Create("Name");
    label->transform().SetParent(&canvas->transform(), false);
    label->AddComponent<sw::RectTransform>();
    auto* text = label->AddComponent<sw::Text>();
    // Goes on last, when the Text beside it and the canvas, plate and car above it are in place.
    label->AddComponent<NameText>();
    return text;
  }
};

TEST_F(NameTextTest, RivalsTakeDistinctNamesFromThePoolAndThePlayerShowsTheirs) {
  Progress::PlayerName("Ann");
  // Three names for two rivals: the one left over shows that a rival takes exactly one and the
  // player none.
  sw::SceneService<LevelContext>().carNames = {"Kai", "Lea", "Mo"};
  sw::Text* player = LabelledCar("Player", true);
  sw::Text* first = LabelledCar("Rival1", false);
  sw::Text* second = LabelledCar("Rival2", false);
  engine->Frame();
  EXPECT_EQ(player->text(), "Ann");
  // The player's label must also enter itself in its car, even though that Car is disabled.
  EXPECT_EQ(player->transform().root().gameObject().GetComponent<Car>()->nameText.get(), player);
  EXPECT_NE(first->text(), second->text());
  EXPECT_EQ(sw::SceneService<LevelContext>().carNames.size(), 1u);
  // Which rival gets which name is left open. The two shown and the one left must together be the
  // three put in, so none is lost or handed out twice.
  EXPECT_THAT((std::vector<std::string>{first->text(), second->text(),
                                        sw::SceneService<LevelContext>().carNames[0]}),
              UnorderedElementsAre("Kai", "Lea", "Mo"));
  auto* canvas = first->transform().parent()->gameObject().GetComponent<sw::Canvas>();
  EXPECT_EQ(canvas->worldCamera.get(), sw::Camera::main()) << "seen through the main camera";
}

TEST_F(NameTextTest, ARivalWithoutANameLeftSaysSoAndShowsNone) {
  sw::SceneService<LevelContext>().carNames = {};
  sw::Text* rival = LabelledCar("Rival", false);
  engine->Frame();
  EXPECT_EQ(rival->text(), "");
  // The message must name the car's root object, not the label object, which is called "Name".
  EXPECT_TRUE(sw::Debug::CapturedContains("no rival name left for Rival"));
}

// The finish run switches the player's name off; a rival may have no name left. Either way no
// empty plate floats over the car.
TEST_F(NameTextTest, ThePlateShowsOnlyWithANameOnIt) {
  Progress::PlayerName("Ann");
  sw::SceneService<LevelContext>().carNames = {};
  sw::Text* player = LabelledCar("Player", true);
  sw::Text* nameless = LabelledCar("Rival", false);
  engine->Frame();
  EXPECT_TRUE(Plate(player)->enabled());
  EXPECT_FALSE(Plate(nameless)->enabled());
  // Switches off the text component alone and leaves "Ann" in it. The plate must therefore follow
  // whether the label is enabled as well as whether it has a name, and do so after the first frame
  // too.
  player->enabled(false);
  engine->Frame();
  EXPECT_FALSE(Plate(player)->enabled());
}

TEST_F(NameTextTest, LabelsKeepOneOrientationWhateverTheCarsHeading) {
  sw::SceneService<LevelContext>().carNames = {"Kai"};
  sw::Text* label = LabelledCar("Rival", false);
  engine->RunFrames(2);
  sw::Vector3 before = label->transform().forward();
  // A label that simply turned with its car would swing its forward from (0, 0, 1) to (1, 0, 0)
  // here. The height of the direction is not compared, so a tilt is allowed.
  label->transform().root().eulerAngles({0, 90, 0});
  engine->RunFrames(2);
  sw::Vector3 after = label->transform().forward();
  EXPECT_NEAR(after.x, before.x, 1e-4f);
  EXPECT_NEAR(after.z, before.z, 1e-4f);
  EXPECT_GT(after.z, 0.9f) << "towards the point 15 units ahead along world z";
}

}  // namespace
}  // namespace stackway::test
