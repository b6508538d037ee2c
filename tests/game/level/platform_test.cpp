/*
 * Checks a platform's field of brick cells, the power pickups that may appear in place of bricks,
 * and the handing out of its bridges. A platform lays out its cells hidden when it is switched on;
 * GetBrickPos then reveals some in a colour, and GetOnlyTargetBrick picks a position to head for,
 * revealing one if it must. Pickups depend on two flags in the level context that all platforms of
 * a scene share, so tests that count bricks set both flags first.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "level_fixture.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// Builds platforms from the fixture templates and counts cells by state. A cell can be hidden,
// shown in a colour, or reserved, meaning marked visible while its renderer is off.
class PlatformTest : public LevelTest {
 protected:
  Platform* MakePlatform(int carCount, int perCar, Vector3 at = {}) {
    sw::GameObject* go = Prepare("Platform", at);
    auto* p = go->AddComponent<Platform>();
    p->carCount = carCount;
    p->brickCountPerCar = perCar;
    p->brickObject = Template("Cell");
    for (const char* m : {"Blue", "Red", "Yellow", "Green"})
      p->brickMaterials.emplace_back(sw::Resources::Load<sw::Material>(m));
    Create(go);
    return p;
  }
  // The true argument asks for inactive children as well, so cells are found whatever their state.
  // The layout test also relies on the order of this list.
  static std::vector<Brick*> Cells(const Platform& p) {
    return p.gameObject().GetComponentsInChildren<Brick>(true);
  }
  // Requires the renderer to be on as well as the visible flag, which leaves out cells reserved
  // under a pickup.
  static int Shown(const Platform& p, GameColors c) {
    int n = 0;
    for (Brick* b : Cells(p))
      n += b->visible && b->myColor == c && b->RendererOn();
    return n;
  }
  // Searches the whole engine rather than the platform's children, because a pickup has no parent.
  static std::vector<PowerObject*> Pickups() {
    std::vector<PowerObject*> out;
    engine_->ForEachObject([&](sw::GameObject& go) {
      if (auto* p = go.GetComponent<PowerObject>()) out.push_back(p);
    });
    return out;
  }
  void MakeBrickCreator() {
    sw::GameObject* go = Prepare("BrickCreator");
    auto* c = go->AddComponent<BrickCreator>();
    c->brickDestroyPower = Template("DestroyPower");
    c->brickNonDestroyPower = Template("NonDestroyPower");
    Create(go);
  }
  // Claims that both kinds of pickup are already out, so a reveal cannot turn into one and the
  // number of bricks shown is exact.
  static void NoPowers() {
    sw::SceneService<LevelContext>().hasDestroyPower =
        sw::SceneService<LevelContext>().hasNoDestroyPower = true;
  }

  // A second, non-owning pointer to the engine that static helpers can reach. It is valid only
  // while a test runs and is set anew for each one.
  static inline sw::Engine* engine_ = nullptr;
  void SetUp() override {
    // The base set-up creates the engine, so it has to run before the pointer is copied.
    LevelTest::SetUp();
    engine_ = engine.get();
  }
};

// Rows are counted as distinct x positions and columns as distinct z positions.
struct GridCase {
  int carCount, perCar, rows, columns;
};

// The total is carCount times perCar, and the larger factor normally gives the rows: 24 becomes 6
// by 4 rather than 8 by 3. A prime total is the other way round, 7 giving one row of seven, and
// totals of 1 and 0 give no cells.
TEST_F(PlatformTest, GridIsTheFactorPairClosestToASquare) {
  const GridCase cases[] = {{3, 10, 6, 5}, {3, 8, 6, 4}, {4, 5, 5, 4}, {4, 4, 4, 4}, {3, 4, 4, 3},
                            {2, 3, 3, 2},  {1, 7, 1, 7}, {1, 1, 0, 0}, {3, 0, 0, 0}};
  for (const GridCase& c : cases) {
    Platform* p = MakePlatform(c.carCount, c.perCar);
    std::set<float> xs, zs;
    for (Brick* b : Cells(*p)) {
      xs.insert(b->transform().position().x);
      zs.insert(b->transform().position().z);
    }
    SCOPED_TRACE(testing::Message() << c.carCount << " x " << c.perCar);
    EXPECT_EQ(Cells(*p).size(), static_cast<size_t>(c.rows * c.columns));
    EXPECT_EQ(xs.size(), static_cast<size_t>(c.rows));
    EXPECT_EQ(zs.size(), static_cast<size_t>(c.columns));
  }
}

TEST_F(PlatformTest, ThirtyCellsSpreadOverTheDefaultSizeAllHidden) {
  const Vector3 at{100, 2, 50};
  Platform* p = MakePlatform(3, 10, at);
  std::vector<Brick*> cells = Cells(*p);
  ASSERT_EQ(cells.size(), 30u);
  // The first corner is measured back from the platform's centre, here to (86.875, 2, 42.7). Cell
  // 7 has e = 1 and i = 2, so it belongs at (91.25, 6.5, 48.7).
  const Vector3 start = at - Vector3(13.125f, 0, 7.3f);
  for (int e = 0; e < 6; ++e) {
    for (int i = 0; i < 5; ++i) {
      // Cells are listed column by column within a row, so the index advances by five for each
      // step in x.
      Brick& b = *cells[e * 5 + i];
      EXPECT_TRUE(Near(b.transform().position(), start + Vector3(4.375f * e, 4.5f, 3.0f * i)))
          << e << "," << i << ": " << b.transform().position();
      EXPECT_EQ(b.myColor, GameColors::None);
      EXPECT_FALSE(b.visible);
      EXPECT_FALSE(b.RendererOn());
      EXPECT_FALSE(b.GetComponent<sw::BoxCollider>()->enabled());
      EXPECT_EQ(b.transform().parent(), &p->transform());
    }
  }
}

TEST_F(PlatformTest, RevealShowsCellsInTheColourUpToItsCap) {
  NoPowers();
  Platform* p = MakePlatform(3, 10);
  p->GetBrickPos(GameColors::Red, 15);
  EXPECT_EQ(Shown(*p, GameColors::Red), 10) << "capped at brickCountPerCar";
  for (Brick* b : Cells(*p)) {
    if (b->myColor != GameColors::Red) continue;
    EXPECT_TRUE(b->GetComponent<sw::BoxCollider>()->enabled());
    EXPECT_EQ(b->GetComponent<sw::MeshRenderer>()->sharedMaterial(),
              sw::Resources::Load<sw::Material>("Red"));
    EXPECT_FALSE(b->effected);
  }
  // Ten red, ten blue and ten yellow use up all 30 cells, which is why the green request that
  // follows finds nothing to show.
  p->GetBrickPos(GameColors::Blue, 10);
  p->GetBrickPos(GameColors::Yellow, 10);
  EXPECT_EQ(Shown(*p, GameColors::Blue), 10);
  EXPECT_EQ(Shown(*p, GameColors::Yellow), 10);
  p->GetBrickPos(GameColors::Green, 3);
  EXPECT_EQ(Shown(*p, GameColors::Green), 0) << "no cell left";
  EXPECT_TRUE(Pickups().empty()) << "both power flags were set";
}

// One car with one brick makes an empty grid, so a reveal has no effect and the target falls back
// to the platform's own position.
TEST_F(PlatformTest, SingleCellGridRevealsNothing) {
  Platform* p = MakePlatform(1, 1);
  p->GetBrickPos(GameColors::Blue, 5);
  EXPECT_TRUE(Cells(*p).empty());
  EXPECT_TRUE(Near(p->GetOnlyTargetBrick(GameColors::Blue), p->transform().position()));
}

TEST_F(PlatformTest, PowerRollsPlaceAtMostOnePickupOfEachKind) {
  MakeBrickCreator();
  // Sixty cells against at most 40 reveals means the field cannot run out while the loop waits for
  // both pickups.
  Platform* p = MakePlatform(1, 60);
  int reveals = 0;
  while (!(sw::SceneService<LevelContext>().hasDestroyPower &&
           sw::SceneService<LevelContext>().hasNoDestroyPower) &&
         reveals < 40) {
    p->GetBrickPos(GameColors::Yellow);
    ++reveals;
  }
  ASSERT_TRUE(sw::SceneService<LevelContext>().hasDestroyPower &&
              sw::SceneService<LevelContext>().hasNoDestroyPower)
      << reveals;

  // Stops here unless there are exactly two, since the next line indexes both.
  std::vector<PowerObject*> pickups = Pickups();
  ASSERT_EQ(pickups.size(), 2u);
  EXPECT_NE(pickups[0]->type, pickups[1]->type);
  for (PowerObject* pickup : pickups) {
    Brick* b = pickup->GetComponent<Brick>();
    EXPECT_TRUE(b->effected);
    EXPECT_TRUE(b->visible);
    // The pickup covers its brick's colour but remembers the one that was asked for.
    EXPECT_EQ(b->oldColor, GameColors::Yellow);
    EXPECT_TRUE(b->RendererOn());
    EXPECT_EQ(pickup->transform().parent(), nullptr);
    // The cell under it is reserved: in use, but not drawn.
    int reservedBelow = 0;
    for (Brick* cell : Cells(*p))
      reservedBelow += Near(cell->transform().position(), pickup->transform().position()) &&
                       cell->visible && !cell->RendererOn();
    EXPECT_EQ(reservedBelow, 1);
  }
  // Each call used one cell, and two of those went to pickups, so the bricks drawn are two fewer
  // than the calls.
  EXPECT_EQ(Shown(*p, GameColors::Yellow), reveals - 2);

  // Asks for the full cap, which is more than the hidden cells left, to force the reserved ones
  // into use.
  p->GetBrickPos(GameColors::Yellow, 60);
  EXPECT_EQ(Pickups().size(), 2u) << "no second pickup of a kind while one is out";
  EXPECT_EQ(Shown(*p, GameColors::Yellow), 60)
      << "with no hidden cell left, the reserved cells are revealed too";
}

TEST_F(PlatformTest, TargetBrickPrefersOwnColourThenRevealsOnce) {
  NoPowers();
  Platform* p = MakePlatform(3, 10);
  // No brick of the colour yet: one is revealed, and that is the target.
  Vector3 target = p->GetOnlyTargetBrick(GameColors::Green);
  ASSERT_EQ(Shown(*p, GameColors::Green), 1);
  for (Brick* b : Cells(*p)) {
    if (b->myColor == GameColors::Green) {
      EXPECT_TRUE(Near(b->transform().position(), target));
    }
  }
  // Once bricks of the colour show, the target is one of them and nothing more is revealed.
  p->GetBrickPos(GameColors::Green, 4);
  std::vector<Vector3> green;
  for (Brick* b : Cells(*p))
    if (b->myColor == GameColors::Green) green.push_back(b->transform().position());
  // Repeated because the choice among several green bricks may differ from call to call.
  for (int i = 0; i < 10; ++i) {
    Vector3 t = p->GetOnlyTargetBrick(GameColors::Green);
    EXPECT_TRUE(std::any_of(green.begin(), green.end(), [&](Vector3 g) { return Near(g, t); }));
  }
  // One brick from the first target call plus four from the explicit reveal; the ten calls above
  // must add none.
  EXPECT_EQ(Shown(*p, GameColors::Green), 5);
}

// With all six cells red there is neither a blue brick nor a hidden cell to turn blue. The call
// must still end and return the position of some cell, leaving the colours alone.
TEST_F(PlatformTest, TargetBrickOnAFullFieldRetriesOnceThenTakesAnyCell) {
  NoPowers();
  Platform* p = MakePlatform(1, 6);
  p->GetBrickPos(GameColors::Red, 6);
  ASSERT_EQ(Shown(*p, GameColors::Red), 6);
  for (int call = 0; call < 3; ++call) {
    Vector3 t = p->GetOnlyTargetBrick(GameColors::Blue);
    std::vector<Brick*> cells = Cells(*p);
    EXPECT_TRUE(std::any_of(cells.begin(), cells.end(),
                            [&](Brick* b) { return Near(b->transform().position(), t); }));
  }
  EXPECT_EQ(Shown(*p, GameColors::Red), 6) << "the failed reveal changed nothing";
  EXPECT_EQ(Shown(*p, GameColors::Blue), 0);
}

class BridgeListTest : public PlatformTest {
 protected:
  // A bridge object whose first child's first child carries the Bridge, as level content has.
  static sw::GameObject* BridgeObject(float x) {
    sw::GameObject* root = sw::GameObject::Create("Bridge");
    root->transform().position({x, 0, 20});
    sw::GameObject* holder = sw::GameObject::Create("Holder");
    holder->transform().SetParent(&root->transform(), false);
    // The bridge is switched on only after it has its parent. Since the links keep local offsets
    // of zero, its world x equals the root's, which is the value that bridge ids are matched on.
    sw::GameObject* way = Prepare("Way");
    way->transform().SetParent(&holder->transform(), false);
    way->AddComponent<Bridge>();
    Create(way);
    return root;
  }
};

// Handing out a bridge marks it as selected, and unselected ones go first in list order. After the
// third call none is left, so later calls may repeat an id, and sixty draws give all three ample
// chance to appear.
TEST_F(BridgeListTest, RandomBridgeHandsOutUnclaimedBridgesInOrderFirst) {
  Platform* p = MakePlatform(1, 1);
  EXPECT_EQ(p->GetRandomBridge(), -1) << "no bridges at all";
  for (float x : {-10.f, 0.f, 10.f})
    p->bridges.emplace_back(BridgeObject(x));
  EXPECT_EQ(p->GetRandomBridge(), 0);
  EXPECT_EQ(p->GetRandomBridge(), 1);
  EXPECT_EQ(p->GetRandomBridge(), 2);
  std::set<int> later;
  for (int i = 0; i < 60; ++i) {
    int id = p->GetRandomBridge();
    ASSERT_GE(id, 0);
    ASSERT_LT(id, 3);
    later.insert(id);
  }
  EXPECT_EQ(later.size(), 3u) << "once all are claimed, any of them at random";
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(p->BridgeAt(i)->isSelected);
}

TEST_F(BridgeListTest, BridgeIdMatchesByWorldX) {
  Platform* p = MakePlatform(1, 1);
  for (float x : {-10.f, 0.f, 10.f})
    p->bridges.emplace_back(BridgeObject(x));
  EXPECT_EQ(p->GetBridgeId(*p->BridgeAt(2)), 2);
  EXPECT_EQ(p->GetBridgeId(*p->BridgeAt(0)), 0);
  // Same height and depth as the listed bridges but at x = 3, which matches none of -10, 0 and 10.
  sw::GameObject* elsewhere = BridgeObject(3);
  EXPECT_EQ(p->GetBridgeId(*elsewhere->GetComponentInChildren<Bridge>()), -1);
}

}  // namespace
}  // namespace stackway::test
