// The name tags over the cars of a shipped level, as the level camera shows them: two cars side
// by side with a car's width between them keep their tags apart, and each name stands tall
// enough to read on a phone.
#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/ui/name_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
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

TEST_F(ContentTest, NameTagsOfCarsSideBySideStayApartAndReadable) {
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
  // Between their middles: a car's width (1.8) and as much again between them.
  constexpr float kApart = 3.6f;
  sw::Vector3 beside = player->transform().position() + sw::Vector3{kApart, 0, 0};
  if (auto* body = rival->GetComponent<sw::PhysicsBody>()) body->position(beside);
  rival->transform().position(beside);
  rival->transform().rotation(player->transform().rotation());
  engine().Frame();

  const sw::Camera& camera = *sw::Camera::main();
  std::vector<ScreenBox> tags;
  for (sw::GameObject* car : {&player->gameObject(), &rival->gameObject()}) {
    NameText* name = car->GetComponentInChildren<NameText>();
    ASSERT_NE(name, nullptr) << car->name();
    const auto* plate = name->transform().parent()->GetComponent<sw::RectTransform>();
    ASSERT_NE(plate, nullptr);
    tags.push_back(Shown(*plate, camera));
    // The name's font on the screen: no smaller than a phone's own small print (11 points of a
    // screen some 800 points tall).
    const sw::Text& text = *name->GetComponent<sw::Text>();
    float perUnit = (tags.back().top - tags.back().bottom) / plate->size.y;
    EXPECT_GE(text.fontSize * perUnit, 0.014f * sw::Screen::height())
        << car->name() << ": the name is too small to read";
  }
  bool overlap = tags[0].left < tags[1].right && tags[1].left < tags[0].right &&
                 tags[0].bottom < tags[1].top && tags[1].bottom < tags[0].top;
  EXPECT_FALSE(overlap) << "the tags overlap: x " << tags[0].left << ".." << tags[0].right
                        << " and " << tags[1].left << ".." << tags[1].right;
}

}  // namespace
}  // namespace stackway::test
