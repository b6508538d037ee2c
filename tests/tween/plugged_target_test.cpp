// Targets of other rooms plug in by shape: a posed body, a material with named colours, a tinted
// image. Small stand-ins of those shapes drive the same tween code the real components will.
#include <map>
#include <string>
#include <vector>

#include "engine_tween_fixture.h"
#include "platform/engine/game_object.h"

namespace sw::test {
namespace {

// The shape of a physics body: a world pose of its own.
class PosedBody final : public Component {
 public:
  Vector3 position() const { return position_; }
  void position(Vector3 p) { position_ = p; }
  Quaternion rotation() const { return rotation_; }
  void rotation(Quaternion q) { rotation_ = q; }

 private:
  Vector3 position_{0, 1, 2};
  Quaternion rotation_;
};

class NamedColors final : public Object {
 public:
  Color GetColor(const std::string& name) const {
    auto it = colors.find(name);
    return it == colors.end() ? Color{} : it->second;
  }
  void SetColor(const std::string& name, Color c) { colors[name] = c; }
  std::map<std::string, Color> colors;
};

class Tinted final : public Component {
 public:
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }

 private:
  Color color_{0, 1, 0, 0};
};

TEST_F(EngineTweenTest, BodyTweensMoveOneAxisAndTurnInThePhysicsStep) {
  auto* body = GameObject::Create("Car")->AddComponent<PosedBody>();
  Tween::MoveX(*body, 4, 0.3f).SetUpdate(UpdateMode::Physics);
  Tween::Rotate(*body, {0, -180, 0}, 0.7f).SetUpdate(UpdateMode::Physics);
  Run(0.3f);
  EXPECT_EQ(body->position(), Vector3(4, 1, 2));
  Run(0.4f);
  ExpectSameRotation(body->rotation(), Quaternion::Euler(0, -180, 0));
  EXPECT_EQ(Tween::KillAll(*body), 0);
}

TEST_F(EngineTweenTest, MaterialColourTweensOneNamedProperty) {
  NamedColors material;
  material.SetColor("_BaseColor", Color::white());
  material.SetColor("_EmissionColor", Color::black());
  Tween::MaterialColor(material, "_BaseColor", Color::gray(), 0.4f).SetEase(Ease::Linear);
  Run(0.2f);
  EXPECT_NEAR(material.GetColor("_BaseColor").r, 0.75f, 1e-4f);
  Run(0.2f);
  EXPECT_EQ(material.GetColor("_BaseColor"), Color::gray());
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::black());
}

TEST_F(EngineTweenTest, FadeYoyoThenChainedFade) {
  auto* badge = GameObject::Create("Badge")->AddComponent<Tinted>();
  auto* buy = GameObject::Create("Buy")->AddComponent<Tinted>();
  std::vector<std::string> events;
  Tween::Fade(*badge, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&, buy] {
    events.push_back("badge");
    Tween::Fade(*buy, 1, 0.2f).OnComplete([&] { events.push_back("buy"); });
  });
  Run(0.5f);
  EXPECT_EQ(badge->color(), Color(0, 1, 0, 1));
  Run(0.5f);
  EXPECT_EQ(badge->color(), Color(0, 1, 0, 0)) << "in, then back out";
  EXPECT_EQ(events, std::vector<std::string>{"badge"});
  Run(0.2f);
  EXPECT_EQ(buy->color(), Color(0, 1, 0, 1));
  EXPECT_EQ(events, (std::vector<std::string>{"badge", "buy"}));
}

}  // namespace
}  // namespace sw::test
