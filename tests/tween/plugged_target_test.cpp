// Components of other rooms plug in by shape: a physics body (its own pose), a material (named
// colours), a tinted image. The UI room's image is not there yet; a stand-in of its shape drives
// the same code.
#include <memory>
#include <string>
#include <vector>

#include "engine_tween_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_world.h"
#include "platform/render/material.h"

namespace sw::test {
namespace {

// Tween::Tint and Tween::Fade work on this class through its public color() getter and
// color(Color) setter alone; it registers nothing with the tween code.
class Tinted final : public Component {
 public:
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }

 private:
  // Green with zero alpha: a fade to 1 moves alpha alone, and a tint to (1, 0, 1, 1) moves all
  // four channels.
  Color color_{0, 1, 0, 0};
};

TEST_F(EngineTweenTest, BodyTweensMoveOneAxisAndTurnInThePhysicsStep) {
  PhysicsWorld::Get();
  GameObject* car = GameObject::Create("Car");
  car->transform().position({0, 1, 2});
  car->AddComponent<BoxCollider>();
  auto* body = car->AddComponent<PhysicsBody>();
  // With gravity on, the body would fall during the run and the check that y is still 1 would
  // fail.
  body->useGravity(false);
  // The move ends at 0.3 s while the turn still has 0.4 s to go, so the first checks see a
  // finished move on a body that is still turning.
  Tween::MoveX(*body, 4, 0.3f).SetUpdate(UpdateMode::Physics);
  Tween::Rotate(*body, {0, -180, 0}, 0.7f).SetUpdate(UpdateMode::Physics);
  Run(0.3f);
  ExpectNear(body->position(), {4, 1, 2});
  ExpectNear(car->transform().position(), {4, 1, 2});
  Run(0.4f);
  ExpectSameRotation(body->rotation(), Quaternion::Euler(0, -180, 0));
}

TEST_F(EngineTweenTest, MaterialColourTweensOneNamedProperty) {
  Material material;
  material.SetColor("_BaseColor", Color::white());
  material.SetColor("_EmissionColor", Color::black());
  Tween::MaterialColor(material, "_BaseColor", Color::gray(), 0.4f).SetEase(Ease::Linear);
  Run(0.2f);
  // Halfway from 1 to gray's 0.5 on a linear ease gives 0.75.
  EXPECT_NEAR(material.color().r, 0.75f, 1e-4f);
  Run(0.2f);
  EXPECT_EQ(material.color(), Color::gray());
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::black());
}

TEST_F(EngineTweenTest, FreedMaterialEndsItsTweenQuietly) {
  auto material = std::make_unique<Material>();
  bool completed = false;
  Tween t = Tween::MaterialColor(*material, "_BaseColor", Color::black(), 0.4f).OnComplete([&] {
    completed = true;
  });
  Run(0.1f);
  // Freed 0.1 s into a 0.4 s tween; the next run goes past the planned end, so a completion would
  // have shown by then.
  material.reset();
  Run(0.4f);
  EXPECT_FALSE(t.active());
  EXPECT_FALSE(completed);
}

TEST_F(EngineTweenTest, TintTweensTheWholeColourAndEndsQuietlyWithItsTarget) {
  auto* tile = GameObject::Create("Tile")->AddComponent<Tinted>();
  auto* sunk = GameObject::Create("Sunk")->AddComponent<Tinted>();
  // Linear makes the halfway value 0.5 in every channel; the default ease would already be three
  // quarters of the way.
  Tween::Tint(*tile, Color(1, 0, 1, 1), 0.4f).SetEase(Ease::Linear);
  bool completed = false;
  Tween::Tint(*sunk, Color::white(), 0.4f).OnComplete([&] { completed = true; });
  Run(0.2f);
  EXPECT_EQ(tile->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  Destroy(&sunk->gameObject());
  Run(0.2f);
  EXPECT_EQ(tile->color(), Color(1, 0, 1, 1));
  EXPECT_FALSE(completed);
}

TEST_F(EngineTweenTest, FadeYoyoThenChainedFade) {
  auto* badge = GameObject::Create("Badge")->AddComponent<Tinted>();
  auto* buy = GameObject::Create("Buy")->AddComponent<Tinted>();
  std::vector<std::string> events;
  // The inner callback runs after this one has gone, so it refers to events, which lives in the
  // test body, and not to this callback's copy of buy.
  Tween::Fade(*badge, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&, buy] {
    events.push_back("badge");
    Tween::Fade(*buy, 1, 0.2f).OnComplete([&] { events.push_back("buy"); });
  });
  Run(0.5f);
  EXPECT_EQ(badge->color(), Color(0, 1, 0, 1));
  // The second loop takes alpha back to 0. The fade of buy starts inside the completion callback
  // and still needs its own 0.2 s, so events holds one entry here.
  Run(0.5f);
  EXPECT_EQ(badge->color(), Color(0, 1, 0, 0)) << "in, then back out";
  EXPECT_EQ(events, std::vector<std::string>{"badge"});
  Run(0.2f);
  EXPECT_EQ(buy->color(), Color(0, 1, 0, 1));
  EXPECT_EQ(events, (std::vector<std::string>{"badge", "buy"}));
}

}  // namespace
}  // namespace sw::test
