// A level scene: light, camera rig, the world, the scene-wide managers, the level controller,
// the colour theme and the interface canvas (coin display, swipe hint, joystick; panels are added
// by the menus).
#include "content.h"
#include "engine_components.h"
#include "level_layout.h"
#include "level_ui.h"
#include "level_world.h"
#include "node.h"
#include "palette.h"

namespace levelbuilder {
namespace {

// The rig keeps this offset from the player's car and looks down at it: at phone size the car
// sits below the middle of the screen, big enough to read its stack, with the road ahead above.
const V3 kCameraOffset{0, 18, -14};
constexpr double kCameraPitch = 52;
constexpr double kCameraFieldOfView = 55;
// The camera hangs this far under the rig, which follows the car at the offset plus this drop.
// Play looks the same; the finish's side view, which puts the rig 5 over the car, then sees the
// multiplier signs near eye level, clear of the counters at the top of the screen.
constexpr double kCameraDrop = 3.5;

// With the ambient light a lit top takes about 1.1 times its colour: light surfaces keep their
// shading short of white. The sun stands behind the camera on its right, so shadows fall left of
// what casts them, beside it on screen rather than hidden behind it.
Node Light() {
  Node n("Directional Light");
  n.Rot({50, -55, 0}).Add(DirectionalLight({1, 0.96, 0.9, 1}, 0.8));
  return n;
}

Node CameraRig(const LevelPlan& plan) {
  Node rig("CameraRig");
  rig.At(plan.playerStart + kCameraOffset + V3{0, kCameraDrop, 0}).Add({{"type", "CameraManager"}});
  Node camera("Main Camera");
  camera.Tag("MainCamera")
      .At({0, -kCameraDrop, 0})
      .Rot({kCameraPitch, 0, 0})
      .Add(Camera(kCameraFieldOfView, {0.55, 0.78, 0.98, 1}));
  rig.Child(camera);
  return rig;
}

Json PerColor(std::string (*name)(int)) {
  Json list = Json::array();
  for (int c = 0; c < palette::kColorCount; ++c)
    list.push_back(AssetRef(name(c)));
  return list;
}

// The level's clips (content/sounds, by their roles' names) on a normal and an effects source.
Node Sounds() {
  Json fields{{"type", "SoundManager"}};
  for (const char* clip :
       {"collectBrick", "putBrick", "collisionCar", "driftFinish", "jumpFinish", "finishBrick",
        "collectCoin", "win", "fail", "brickDestroy", "brickNonDestroy"})
    fields[clip] = AssetRef(clip);
  fields["source"] = Ref("sounds/0");
  fields["sourceWEffects"] = Ref("sounds/1");
  Node sounds("SoundManager");
  sounds.Id("sounds").Add(fields);
  for (const char* name : {"Normal", "Effects"}) {
    Node source(name);
    source.Add({{"type", "AudioSource"}});
    sounds.Child(source);
  }
  return sounds;
}

std::vector<Node> Managers() {
  Node bricks("BrickCreator");
  bricks.Add({{"type", "BrickCreator"},
              {"brickObject", TemplateRef(tpl::kStackBrick)},
              {"brickDestroyPower", TemplateRef(tpl::kPowerDestroy)},
              {"brickNonDestroyPower", TemplateRef(tpl::kPowerNonDestroy)},
              {"brickMaterials", PerColor(palette::StackBrick)}});
  // The gradient of the garage's bars: red for low values, yellow, then green.
  Node colors("ColorManager");
  colors.Add({{"type", "ColorManager"},
              {"minValue", ToJson(Rgba{0.93, 0.30, 0.25, 1})},
              {"maxValue", ToJson(Rgba{0.30, 0.85, 0.40, 1})},
              {"midValue", ToJson(Rgba{0.98, 0.82, 0.22, 1})},
              {"textureCars", PerColor(palette::CarTexture)},
              {"materialCar", AssetRef("CarBody")}});
  Node materials("MaterialManager");
  materials.Add({{"type", "MaterialManager"}, {"whiteBrickMaterial", AssetRef("BrickWhite")}});
  Node touch("TouchSystem");
  touch.Add({{"type", "TouchSystem"}});
  return {bricks, colors, materials, touch, Sounds()};
}

// The level's colours, as data: the theme of its level range.
Node Theme(int index) {
  const palette::Theme& theme = palette::ThemeOfLevel(index);
  Json tints = Json::array();
  for (const auto& [material, color] : theme.tints)
    tints.push_back(Json{{"material", AssetRef(material)}, {"color", ToJson(color)}});
  Node n(std::string("Theme") + theme.name);
  n.Add({{"type", "LevelTheme"}, {"skybox", AssetRef(palette::Sky(theme))}, {"tints", tints}});
  return n;
}

Node LevelController(const LevelDesc& level) {
  Json platforms = Json::array();
  for (size_t j = 0; j < level.platforms.size(); ++j)
    platforms.push_back(Ref("p" + std::to_string(j)));
  Node n("LevelManager");
  n.Add({{"type", "LevelManager"},
         {"confettiObject", TemplateRef(tpl::kConfetti)},
         {"coinObject", Ref(ui::kCoinDisplay)},
         {"swipeScreen", Ref(ui::kSwipeHint)},
         {"coinAnimation", Ref(ui::kCoinDisplay)},
         {"coinText", Ref(ui::kCoinText)},
         {"CoinValue", level.coinValue},
         {"platforms", platforms}});
  return n;
}

Json Scene(const LevelDesc& level, int index) {
  LevelPlan plan = PlanLevel(level, index);
  std::vector<Node> nodes{Light(), CameraRig(plan)};
  for (Node& n : WorldNodes(level, plan))
    nodes.push_back(std::move(n));
  for (Node& n : Managers())
    nodes.push_back(std::move(n));
  nodes.push_back(LevelController(level));
  nodes.push_back(Theme(index));
  nodes.push_back(ui::Canvas());
  Json objects = Json::array();
  for (const Node& n : nodes)
    objects.push_back(n.Build());
  return Json{{"objects", objects}};
}

}  // namespace

void AddLevelScenes(Content& c, const Description& d) {
  for (size_t i = 0; i < d.levels.size(); ++i)
    c.scenes[std::to_string(i)] = Scene(d.levels[i], static_cast<int>(i));
}

}  // namespace levelbuilder
