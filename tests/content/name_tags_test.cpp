// The name tags over the cars of a shipped level, as the level camera shows them: cars side by
// side, touching or one behind the other keep their tags apart, a car at the screen's edge keeps
// its tag on the screen (one off it keeps its tag with it), and each name stands tall enough to
// read on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content_fixture.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/ui/name_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/math/ray.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

struct ScreenBox {
  float left, right, bottom, top;
};

// Where the tag's plate shows on the screen, in pixels.
ScreenBox Shown(const sw::RectTransform& plate, const sw::Camera& camera) {
  ScreenBox box{1e9f, -1e9f, 1e9f, -1e9f};
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f}) {
      sw::Vector3 corner{x * plate.size.x, y * plate.size.y, 0};
      sw::Vector3 p = camera.WorldToScreenPoint(plate.transform().TransformPoint(corner));
      box = {std::min(box.left, p.x), std::max(box.right, p.x), std::min(box.bottom, p.y),
             std::max(box.top, p.y)};
    }
  return box;
}

// Where a case puts the rival: beside or behind the player's car, or under a point of the screen
// (shares of its width and height); and whether its car is on the screen.
struct Placement {
  const char* what;
  sw::Vector3 fromPlayer;
  bool underScreenPoint = false;
  float screenX = 0, screenY = 0;
  bool onScreen = true;
};

// The ground point under a point of the screen, on the player's car's level.
sw::Vector3 UnderScreenPoint(const sw::Camera& camera, float x, float y, float groundY) {
  sw::Ray ray = camera.ScreenPointToRay({x * static_cast<float>(sw::Screen::width()),
                                         y * static_cast<float>(sw::Screen::height()), 0});
  return ray.GetPoint((groundY - ray.origin.y) / ray.direction.y);
}

TEST_F(ContentTest, NameTagsOfCarsCloseTogetherOrAtTheEdgeStayApartReadableAndOnScreen) {
  // A car's width is 1.8: side by side with a car's width between them, side by side touching,
  // one just behind the other, and a rival at the screen's right and left edges.
  // A tag wholly off the screen stays with its car there.
  const Placement cases[] = {{"a car's width apart", {3.6f, 0, 0}},
                             {"touching", {1.9f, 0, 0}},
                             {"one behind the other", {0, 0, 2.5f}},
                             {"at the right edge", {}, true, 0.93f, 0.45f},
                             {"at the left edge", {}, true, 0.07f, 0.45f},
                             {"off the screen", {}, true, -0.6f, 0.45f, false}};
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow("0")));
    engine().RunFrames(90);  // the cars have dropped onto the platform and the camera settled
    Car* player = sw::SceneService<CarsContext>().player.get();
    ASSERT_NE(player, nullptr);
    Enemy* rival = nullptr;
    engine().ForEachObject([&](sw::GameObject& o) {
      if (auto* e = o.GetComponent<Enemy>(); e && !rival) rival = e;
    });
    ASSERT_NE(rival, nullptr);
    rival->enabled(false);  // it stays where it is put
    const sw::Camera& camera = *sw::Camera::main();
    sw::Vector3 at = player->transform().position();
    at = c.underScreenPoint ? UnderScreenPoint(camera, c.screenX, c.screenY, at.y)
                            : at + c.fromPlayer;
    if (auto* body = rival->GetComponent<sw::PhysicsBody>()) body->position(at);
    rival->transform().position(at);
    rival->transform().rotation(player->transform().rotation());
    engine().RunFrames(5);  // the tags follow the moved car from the next frame on

    std::vector<ScreenBox> tags;
    for (sw::GameObject* car : {&player->gameObject(), &rival->gameObject()}) {
      NameText* name = car->GetComponentInChildren<NameText>();
      ASSERT_NE(name, nullptr) << car->name();
      const auto* plate = name->transform().parent()->GetComponent<sw::RectTransform>();
      ASSERT_NE(plate, nullptr);
      tags.push_back(Shown(*plate, camera));
      // The name's font on the screen: no smaller than a phone's own small print (11 points of
      // a screen some 800 points tall).
      const sw::Text& text = *name->GetComponent<sw::Text>();
      float perUnit = (tags.back().top - tags.back().bottom) / plate->size.y;
      EXPECT_GE(text.fontSize * perUnit, 0.014f * sw::Screen::height())
          << car->name() << ": the name is too small to read";
      if (car == &rival->gameObject() && !c.onScreen) {
        EXPECT_LT(tags.back().right, 0) << "a tag without its car on the screen";
        continue;
      }
      EXPECT_GE(tags.back().left, 0) << car->name() << ": cut at the left edge";
      EXPECT_LE(tags.back().right, static_cast<float>(sw::Screen::width()))
          << car->name() << ": cut at the right edge";
    }
    if (!c.onScreen) continue;
    bool overlap = tags[0].left < tags[1].right && tags[1].left < tags[0].right &&
                   tags[0].bottom < tags[1].top && tags[1].bottom < tags[0].top;
    EXPECT_FALSE(overlap) << "the tags overlap: x " << tags[0].left << ".." << tags[0].right
                          << " and " << tags[1].left << ".." << tags[1].right << ", y "
                          << tags[0].bottom << ".." << tags[0].top << " and " << tags[1].bottom
                          << ".." << tags[1].top;
  }
}

}  // namespace
}  // namespace stackway::test
