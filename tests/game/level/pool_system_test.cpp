/*
 * Checks the reuse of objects through pools that are keyed by object name. DestroyPool switches an
 * object off and parks it in the pool of its name, creating that pool on first use;
 * InstantiatePool takes the longest-parked object out again or clones the one it is given. The
 * pools belong to the scene's level context, so loading a scene replaces them.
 */
#include "game/level/pool_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/level/level_context.h"
#include "game/level/pool_types.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

namespace stackway::test {
namespace {

// Needs no physics, rendering or tweens, so it sets up a plain engine with just the pool types
// registered.
class PoolSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    RegisterPoolTypes();
    sw::EngineOptions o;
    o.contentDir = LEVEL_FIXTURES;
    engine = std::make_unique<sw::Engine>(o);
  }
  void TearDown() override {
    engine.reset();
    sw::Debug::SetEcho(true);
  }

  // The scene's pools, in its level context.
  static PoolSystem& Pools() { return sw::SceneService<LevelContext>().pools; }

  // The name given here decides which pool the object will be parked in.
  static PoolObject& Poolable(const std::string& name) {
    return *sw::GameObject::Create(name)->AddComponent<PoolObject>();
  }

  std::unique_ptr<sw::Engine> engine;
};

TEST_F(PoolSystemTest, ParkingUnderANewNameMakesThePoolAndItsHolder) {
  PoolObject& coin = Poolable("Coin");
  Pools().DestroyPool(coin);

  ASSERT_EQ(Pools().pools.size(), 1u);
  PoolClass& pool = *Pools().pools[0];
  EXPECT_EQ(pool.TypePool(), "Coin");
  ASSERT_NE(pool.Parent(), nullptr);
  // The holder's name is the pool's name with an "s" added.
  EXPECT_EQ(pool.Parent()->gameObject().name(), "Coins");
  ASSERT_EQ(pool.pools.size(), 1u);
  EXPECT_EQ(pool.pools[0].get(), &coin.gameObject());
  EXPECT_FALSE(coin.gameObject().activeSelf());
  // The lookup returns a reference, so an unknown name also yields a pool, just not this one.
  EXPECT_EQ(&Pools().FindPoolClass("Coin"), &pool);
  EXPECT_NE(&Pools().FindPoolClass("coin"), &pool) << "names match case-sensitively";
}

TEST_F(PoolSystemTest, ParkedObjectsComeBackActiveInTheOrderTheyWereParked) {
  sw::GameObject* elsewhere = sw::GameObject::Create("Elsewhere");
  PoolObject& a = Poolable("Brick");
  PoolObject& b = Poolable("Brick");
  a.transform().SetParent(&elsewhere->transform());
  Pools().DestroyPool(a);
  Pools().DestroyPool(b);

  // This object only supplies the name to look up while parked ones remain; it is neither returned
  // nor cloned here.
  PoolObject& template_ = Poolable("Brick");
  EXPECT_EQ(Pools().InstantiatePool(template_), &a.gameObject());
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_EQ(a.transform().parent(), &elsewhere->transform()) << "keeps its parent";
  EXPECT_EQ(Pools().InstantiatePool(template_), &b.gameObject());
  EXPECT_TRUE(Pools().FindPoolClass("Brick").pools.empty());
}

TEST_F(PoolSystemTest, EmptyPoolClonesUnderTheHolderWithTheTemplatesExactName) {
  PoolObject& original = Poolable("Coin");
  original.transform().position({1, 2, 3});
  sw::GameObject* clone = Pools().InstantiatePool(original);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, &original.gameObject());
  // Parking looks the pool up by name, so any suffix on the clone would send it to a second pool
  // instead of back to this one.
  EXPECT_EQ(clone->name(), "Coin");
  EXPECT_NE(clone->GetComponent<PoolObject>(), nullptr);
  EXPECT_EQ(clone->transform().parent(), Pools().FindPoolClass("Coin").Parent());
  EXPECT_EQ(clone->transform().position(), sw::Vector3(1, 2, 3));

  // Parked, the clone finds the same pool and is reused.
  Pools().DestroyPool(*clone->GetComponent<PoolObject>());
  EXPECT_EQ(Pools().pools.size(), 1u);
  EXPECT_EQ(Pools().InstantiatePool(original), clone);
}

TEST_F(PoolSystemTest, ASceneLoadStartsWithFreshPools) {
  PoolObject& parked = Poolable("Coin");
  Pools().DestroyPool(parked);
  // The load takes effect during the next frame. After that, references to the first scene's pools
  // and objects must not be used.
  sw::SceneManager::LoadScene("second");
  engine->Frame();
  ASSERT_EQ(sw::SceneManager::activeSceneName(), "second");
  EXPECT_TRUE(Pools().pools.empty());

  PoolObject& original = Poolable("Coin");
  sw::GameObject* clone = Pools().InstantiatePool(original);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, &original.gameObject()) << "a fresh clone, not the destroyed parked one";
  ASSERT_NE(clone->transform().parent(), nullptr);
  EXPECT_EQ(clone->transform().parent()->gameObject().name(), "Coins");
  EXPECT_EQ(Pools().pools.size(), 1u);
}

}  // namespace
}  // namespace stackway::test
