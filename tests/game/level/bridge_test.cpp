/*
 * Offers coloured bricks from a car's stack to a Bridge and follows what AddWay does with each. A
 * free slot, or one whose tile has another colour, takes the brick out of the stack and makes the
 * platform reveal one of that colour; a slot that already has the colour refuses it; an offer past
 * the end reports the bridge finished and leaves the brick alone. The bridge reaches the platform
 * through the level in LevelContext, so the fixture fills that in before any bridge exists.
 * Movement and fading take time, so those checks come after Run().
 */
#include "game/level/bridge.h"

#include <gmock/gmock.h>

#include "game/level/brick.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "level_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// A bridge along +z from (0, 1, 10), fed by a car whose stack hangs under `collector`, with the
// platform it leaves registered as platform 0 of the level.
class BridgeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    sw::SceneService<LevelContext>().hasDestroyPower =
        sw::SceneService<LevelContext>().hasNoDestroyPower = true;
    sw::GameObject* field = Prepare("Platform");
    // The counts, the template and the materials are filled in between Prepare and Create, so the
    // platform has them when it is created.
    platform = field->AddComponent<Platform>();
    platform->carCount = 3;
    platform->brickCountPerCar = 10;
    platform->brickObject = Template("Cell");
    for (const char* m : {"Blue", "Red", "Yellow", "Green"})
      platform->brickMaterials.emplace_back(sw::Resources::Load<sw::Material>(m));
    Create(field);
    // Never created: the bridge only needs the level's platform list.
    auto* level = Prepare("Level")->AddComponent<LevelManager>();
    level->platforms.emplace_back(platform);
    sw::SceneService<LevelContext>().level = level;
    collector = &sw::GameObject::Create("Collector")->transform();
  }

  // Capacity and first position are set before Create, and the one frame afterwards starts the
  // bridge, so callers get one that is ready for AddWay.
  Bridge* MakeBridge(int capacity) {
    sw::GameObject* go = Prepare("Bridge");
    auto* b = go->AddComponent<Bridge>();
    b->capacity = capacity;
    sw::GameObject* first = sw::GameObject::Create("FirstPos");
    first->transform().position({0, 1, 10});
    b->firstPos = &first->transform();
    Create(go);
    engine->Frame();  // starts it
    return b;
  }
  Brick& StackBrick(GameColors color) {
    sw::GameObject* go = sw::Instantiate(*Template("StackBrick"), collector);
    auto* b = go->GetComponent<Brick>();
    b->myColor = color;
    return *b;
  }
  int Shown(GameColors c) const {
    int n = 0;
    // The condition adds 1 or 0, so a brick counts only if it is both visible and of the colour
    // asked for.
    for (Brick* b : platform->gameObject().GetComponentsInChildren<Brick>(true))
      n += b->visible && b->myColor == c;
    return n;
  }

  Platform* platform = nullptr;
  sw::Transform* collector = nullptr;
};

TEST_F(BridgeTest, OneCarFillsEverySlotAndFinishesOnTheLast) {
  Bridge* bridge = MakeBridge(25);
  for (int k = 0; k < 25; ++k) {
    // Starting from true proves that AddWay writes false for slots 0 to 23; a flag it left alone
    // would fail the check.
    bool finished = true;
    Brick& brick = StackBrick(GameColors::Red);
    EXPECT_TRUE(bridge->AddWay(brick, k, 0, finished)) << k;
    EXPECT_EQ(finished, k == 24) << k;
    EXPECT_EQ(bridge->tiles[k].get(), &brick.gameObject());
    EXPECT_EQ(brick.transform().parent(), nullptr) << "out of the car's stack";
  }
  // 25 bricks are laid, but the platform has 10 per car, so the count stops there.
  EXPECT_EQ(Shown(GameColors::Red), 10) << "each laid brick reveals one, up to the cap";
  Run(0.3f);
  for (int k : {0, 1, 24}) {
    sw::Transform& tile = bridge->tiles[k]->transform();
    // Slots lie 1.1 apart along z from the first position, so slot 24 is at 10 + 26.4 = 36.4.
    EXPECT_TRUE(Near(tile.position(), Vector3(0, 1, 10 + 1.1f * k))) << k << tile.position();
    EXPECT_EQ(tile.localScale(), Vector3(3.3f, 0.2f, 1));
  }
}

TEST_F(BridgeTest, SlotOfTheCarsOwnColourKeepsTheBrick) {
  Bridge* bridge = MakeBridge(25);
  bool finished = false;
  Brick& first = StackBrick(GameColors::Red);
  ASSERT_TRUE(bridge->AddWay(first, 3, 0, finished));
  const int shown = Shown(GameColors::Red);
  Brick& second = StackBrick(GameColors::Red);
  // Set to true again so that a refused offer is seen to clear it.
  finished = true;
  EXPECT_FALSE(bridge->AddWay(second, 3, 0, finished));
  EXPECT_FALSE(finished);
  EXPECT_EQ(bridge->tiles[3].get(), &first.gameObject());
  EXPECT_EQ(second.transform().parent(), collector);
  EXPECT_EQ(Shown(GameColors::Red), shown);
}

TEST_F(BridgeTest, BrickOfAnotherColourReplacesTheTileWhichSinksAndGoes) {
  Bridge* bridge = MakeBridge(25);
  bool finished = false;
  Brick& red = StackBrick(GameColors::Red);
  bridge->AddWay(red, 0, 0, finished);
  Run(0.3f);
  // The Ref can be tested after the object is destroyed, which the plain reference red does not
  // allow.
  sw::Ref<sw::GameObject> old = &red.gameObject();
  const float laidY = old->transform().position().y;

  Brick& blue = StackBrick(GameColors::Blue);
  EXPECT_TRUE(bridge->AddWay(blue, 0, 0, finished));
  EXPECT_FALSE(finished);
  EXPECT_EQ(bridge->tiles[0].get(), &blue.gameObject());
  EXPECT_EQ(Shown(GameColors::Blue), 1);
  // The two runs stand on either side of the one-second mark: at 0.96 s the old tile still exists
  // and has sunk almost its full 5 units, and at 1.06 s it is gone.
  Run(0.96f);
  ASSERT_TRUE(old);
  EXPECT_NEAR(old->transform().position().y, laidY - 5, 0.05f);
  Run(0.1f);
  EXPECT_FALSE(old) << "destroyed one second after it was replaced";
}

TEST_F(BridgeTest, OfferPastTheLastSlotFinishesWithoutLaying) {
  Bridge* bridge = MakeBridge(5);
  // Capacity 5 means slots 0 to 4, so 5 is the first index past the end and 9 lies well beyond it.
  for (int value : {5, 9}) {
    bool finished = false;
    Brick& brick = StackBrick(GameColors::Red);
    EXPECT_TRUE(bridge->AddWay(brick, value, 0, finished));
    EXPECT_TRUE(finished);
    EXPECT_EQ(brick.transform().parent(), collector);
  }
  EXPECT_EQ(Shown(GameColors::Red), 0);
}

TEST_F(BridgeTest, SingleSlotBridgeFinishesWithTheFirstBrick) {
  // With capacity 1, slot 0 is both the first and the last.
  Bridge* bridge = MakeBridge(1);
  bool finished = false;
  EXPECT_TRUE(bridge->AddWay(StackBrick(GameColors::Green), 0, 0, finished));
  EXPECT_TRUE(finished);
}

TEST_F(BridgeTest, LaidTileFlashesWhiteAndFadesBackToItsColour) {
  Bridge* bridge = MakeBridge(25);
  bool finished = false;
  Brick& brick = StackBrick(GameColors::Red);
  bridge->AddWay(brick, 0, 0, finished);
  sw::MeshRenderer* renderer = brick.TintedRenderer();
  ASSERT_NE(renderer, nullptr);
  // No frame has run since AddWay, so the white is set by the call itself and not by a later
  // update.
  EXPECT_EQ(renderer->color(), sw::Color::white());
  Run(0.9f);
  EXPECT_EQ(renderer->color(), sw::Color(1, 0, 0, 1));
  sw::Material* red = sw::Resources::Load<sw::Material>("Red");
  // The flash must colour this renderer alone; painting the material would tint everything else
  // that shares it.
  EXPECT_EQ(renderer->sharedMaterial(), red) << "the tile keeps the shared material, uncopied";
  EXPECT_EQ(red->GetColor("_BaseColor"), sw::Color(1, 0, 0, 1))
      << "the shared material is never painted";
}

}  // namespace
}  // namespace stackway::test
