// The colour choice: the shared car material takes the colour's texture, the marker goes to the
// colour's button, the choice is stored, and fixed-colour cars show only their own colour.
#include <vector>

#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/progress/progress.h"
#include "garage_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/ui/rect_transform.h"

namespace stackway::test {
namespace {

const char* const kButtons[] = {"Blue", "Red", "Yellow", "Green"};

sw::Texture* Paint() {
  return sw::SceneService<LevelContext>().colors->materialCar->mainTexture();
}
sw::Texture* TextureOf(int color) {
  return sw::SceneService<LevelContext>().colors->textureCars[color].get();
}
sw::Vector3 Centre(const std::string& name) {
  return sw::GameObject::Find(name)->GetComponent<sw::RectTransform>()->position();
}
sw::Vector3 Marker() {
  return Centre("Pointer");
}
int ButtonsShown() {
  int shown = 0;
  for (const char* b : kButtons)
    shown += sw::GameObject::Find(b) != nullptr;
  return shown;
}

TEST_F(GarageTest, OpensInTheStoredColour) {
  Player(0);
  Progress::ColorChoice(2);
  Browse();
  EXPECT_EQ(Paint(), TextureOf(2));
  EXPECT_TRUE(Near(Marker(), Centre("Yellow")));
  EXPECT_EQ(ButtonsShown(), 4);
}

// A colour button's press paints the car, stores the colour and slides the marker over 0.1 s.
TEST_F(GarageTest, ChosenColourIsStored) {
  Player(0);
  Browse();
  ASSERT_TRUE(Tap("Red"));
  EXPECT_EQ(Progress::ColorChoice(), 1);
  EXPECT_EQ(Paint(), TextureOf(1));
  EXPECT_FALSE(Near(Marker(), Centre("Red")));  // still sliding
  Run(0.15);
  EXPECT_TRUE(Near(Marker(), Centre("Red")));
  // Called by code rather than by a press, the marker jumps at once.
  garage().ChangeColor(3);
  EXPECT_TRUE(Near(Marker(), Centre("Green")));
  EXPECT_EQ(Progress::ColorChoice(), 3);
}

// A fixed-colour car shows only its colour's button, in the middle of the row, and paints in it
// without touching the stored colour; the next normal car brings every button back to its place,
// marker on the colour chosen.
TEST_F(GarageTest, FixedColourCarKeepsTheStoredColour) {
  Player(0);
  Progress::ColorChoice(1);
  Browse();
  std::vector<sw::Vector3> homes;
  sw::Vector3 middle;
  for (const char* b : kButtons) {
    homes.push_back(Centre(b));
    middle += homes.back() / 4;
  }
  for (int step = 0; step < 3; ++step) {
    garage().NextCar(false);
    Run(0.7);
  }
  ASSERT_EQ(garage().id, 3);
  EXPECT_EQ(ButtonsShown(), 1);
  EXPECT_TRUE(Shown("Yellow"));
  EXPECT_TRUE(Near(Centre("Yellow"), middle)) << "the lone colour stands in the row's middle";
  EXPECT_EQ(Paint(), TextureOf(2));
  EXPECT_TRUE(Near(Marker(), Centre("Yellow")));
  EXPECT_EQ(Progress::ColorChoice(), 1);
  garage().NextCar(true);
  Run(0.7);
  EXPECT_EQ(ButtonsShown(), 4);
  for (size_t b = 0; b < homes.size(); ++b)
    EXPECT_TRUE(Near(Centre(kButtons[b]), homes[b])) << kButtons[b] << " is back in its place";
  EXPECT_EQ(Paint(), TextureOf(1));
  EXPECT_TRUE(Near(Marker(), Centre("Red")));
  EXPECT_EQ(Progress::ColorChoice(), 1);
}

// Driving the fixed-colour car and offered a normal one, the garage shows the player's colour.
TEST_F(GarageTest, NormalOfferWhileDrivingAFixedColourCar) {
  Player(1000, 3);
  Progress::OpenCar(3);
  Progress::ColorChoice(1);
  Offer(1);
  EXPECT_EQ(ButtonsShown(), 4);
  EXPECT_EQ(Paint(), TextureOf(1));
  EXPECT_TRUE(Near(Marker(), Centre("Red")));
  EXPECT_EQ(Progress::ColorChoice(), 1);
}

}  // namespace
}  // namespace stackway::test
