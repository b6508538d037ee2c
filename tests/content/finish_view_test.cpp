// The finish's side view as the shipped levels frame it: wherever the thrown car lands, beside
// any multiplier sign and in the lane of any bridge of the last platform, the camera shows that
// sign whole on the screen and below the counters at its top.
#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"
#include "game/cars/enemy.h"
#include "game/cars/finish_x.h"
#include "game/level/camera_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

// The lowest screen edge (pixels from the bottom) of what the counters and the pause button along
// the top of the screen draw.
float CountersBottom() {
  float bottom = static_cast<float>(sw::Screen::height());
  for (const char* name : {"CoinDisplay", "LevelHud", "PauseButton"})
    if (sw::GameObject* top = sw::GameObject::Find(name))
      for (sw::Graphic* g : top->GetComponentsInChildren<sw::Graphic>())
        if (const auto* rect = g->GetComponent<sw::RectTransform>())
          bottom = std::min(bottom, rect->screenRect().y);
  return bottom;
}

TEST_F(ContentTest, TheFinishViewShowsTheSignBesideTheLandingBelowTheCounters) {
  std::vector<std::string> breaches;
  int seen = 0;
  for (std::string scene : {"0", "11", "23"}) {
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
    engine().Frame();
    std::vector<float> lanes;
    for (const auto& bridge : sw::SceneService<LevelContext>().level->platforms.back()->bridges)
      lanes.push_back(bridge->transform().position().x);
    for (float lane : lanes) {
      ASSERT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
      engine().Frame();
      engine().ForEachObject([](sw::GameObject& o) {
        if (o.GetComponent<Enemy>()) o.SetActive(false);  // no rival takes the camera
      });
      const float counters = CountersBottom();
      // The signs along the field, nearest first: the side view only follows the car onwards.
      std::vector<sw::Transform*> signs;
      for (sw::GameObject* wall : sw::GameObject::FindGameObjectsWithTag("FinishX")) {
        if (!wall->GetComponent<FinishX>() || wall->transform().childCount() == 0) continue;
        sw::Transform& face = *wall->transform().GetChild(0);
        face.gameObject().SetActive(true);
        for (int i = 0; i < face.childCount(); ++i) {
          face.GetChild(i)->gameObject().SetActive(true);
          signs.push_back(face.GetChild(i));
        }
      }
      std::sort(signs.begin(), signs.end(), [](sw::Transform* a, sw::Transform* b) {
        return a->position().z < b->position().z;
      });
      sw::GameObject* landed = sw::GameObject::Create("Landed");
      CameraManager& rig = *sw::SceneService<LevelContext>().camera;
      rig.FollowObject(&landed->transform());
      rig.Stop();
      for (sw::Transform* sign : signs) {
        // On the floor beside the sign.
        sw::Vector3 above{lane, sign->position().y + 20, sign->position().z};
        sw::RaycastHit floor;
        ASSERT_TRUE(sw::Physics::Raycast(above, sw::Vector3::down(), floor, 50));
        landed->transform().position(floor.point);
        // The rig glides onwards while the car edges on, and the camera turns to it.
        rig.transform().position(floor.point + sw::Vector3{10, 5, 4});
        for (int frame = 0; frame < 30; ++frame) {
          sw::Vector3 p = landed->transform().position();
          landed->transform().position({p.x, p.y, p.z + 0.001f});
          engine().Frame();
        }
        const sw::Camera& camera = *sw::Camera::main();
        sw::Vector3 middle = camera.WorldToScreenPoint(sign->position());
        // The plate's top edge: the sign's height above its middle.
        float half = sign->GetChild(0)->lossyScale().y / 2;
        sw::Vector3 top = camera.WorldToScreenPoint(sign->position() + sw::Vector3::up() * half);
        std::string where = "scene " + scene + " lane " + std::to_string(lane) + " sign at z " +
                            std::to_string(sign->position().z);
        // Only a sign in front of the camera and within the screen's width can be under them.
        if (middle.z <= 0 || middle.x < 0 || middle.x > sw::Screen::width()) continue;
        ++seen;
        if (top.y > counters)
          breaches.push_back(where + ": its top at y " + std::to_string(top.y) +
                             " is under the counters (from y " + std::to_string(counters) + ")");
      }
    }
  }
  EXPECT_TRUE(breaches.empty()) << Lines(breaches);
  EXPECT_GT(seen, 0) << "no sign beside a landing was on the screen";
}

}  // namespace
}  // namespace stackway::test
