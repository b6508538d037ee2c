/*
 * Checks where interface elements land on screen, in pixels, for given anchors, offsets, sizes,
 * pivots and scales. The fixture puts one canvas on the engine that its base class sets up; tests
 * hang elements from it and compare their screen rectangles with values worked out by hand. Other
 * cases cover writing a position, reading anchors from scene JSON, and a world-space label seen
 * through the camera. Screen y grows upwards, so an anchor of (1, 1) is the top-right corner.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/engine/load_context.h"
#include "platform/engine/scene_loader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

class LayoutTest : public UiTest {
 protected:
  void SetUp() override {
    // The base creates the engine, so it runs before the first object is made.
    UiTest::SetUp();
    GameObject* root = GameObject::Create("Canvas");
    canvas = root->AddComponent<Canvas>();
  }
  RectTransform* Element(Transform& parent, Anchors anchor, Vector2 offset, Vector2 size,
                         Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create("Element");
    go->transform().SetParent(&parent, false);
    auto* r = go->AddComponent<RectTransform>();
    r->anchor = anchor;
    r->offset = offset;
    r->size = size;
    r->pivot = pivot;
    return r;
  }
  Canvas* canvas = nullptr;
};

struct PlacementCase {
  Anchors anchor;
  Vector2 offset, size, pivot;
  UiRect expected;  // pixels on the 720 x 1280 headless screen: 2/3 of a pixel per unit
};

TEST_F(LayoutTest, AnchorsOffsetSizeAndPivotPlaceTheRectangle) {
  const PlacementCase cases[] = {
      // Centred: 600 x 200 units around the middle.
      {{{0.5f, 0.5f}, {0.5f, 0.5f}},
       {0, 0},
       {600, 200},
       {0.5f, 0.5f},
       {160, 573.33f, 400, 133.33f}},
      // Hung from the top-right corner, pulled in by the offset.
      {{{1, 1}, {1, 1}}, {-170, -90}, {280, 90}, {0.5f, 0.5f}, {513.33f, 1190, 186.67f, 60}},
      // Pivot at the lower-left corner: the offset places that corner.
      {{{0, 0}, {0, 0}}, {30, 60}, {300, 150}, {0, 0}, {20, 40, 200, 100}},
      // Stretched over the whole screen with a 60-unit margin all round.
      {{{0, 0}, {1, 1}}, {0, 0}, {-120, -120}, {0.5f, 0.5f}, {40, 40, 640, 1200}},
      // A full-width bar along the top, 240 units tall.
      {{{0, 1}, {1, 1}}, {0, -120}, {0, 240}, {0.5f, 0.5f}, {0, 1120, 720, 160}},
  };
  // Second case: the corner is at (720, 1280) and the offset is (-113.33, -60) pixels, so the
  // pivot lands at (606.67, 1220). Half the size, (93.33, 30), comes off to give (513.33, 1190).
  // With stretched anchors the size adds to the anchored span: 720 - 120 * 2/3 = 640.
  for (const auto& c : cases) {
    RectTransform* r = Element(canvas->transform(), c.anchor, c.offset, c.size, c.pivot);
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
    ExpectRect(r->screenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST_F(LayoutTest, ChildrenHangInTheirParentAndScaleWithItAboutThePivot) {
  RectTransform* panel = Element(canvas->transform(), {}, {0, 0}, {900, 600});
  RectTransform* corner = Element(panel->transform(), {{1, 0}, {1, 0}}, {-50, 50}, {100, 100});
  // The panel covers x 60 to 660 and y 440 to 840. From its lower-right corner (660, 440) the
  // offset leads to (626.67, 473.33), and half of 66.67 comes off each way.
  ExpectRect(corner->screenRect(), 593.33f, 440, 66.67f, 66.67f);

  panel->transform().localScale({2, 2, 1});  // a pulse on the panel carries its children along
  ExpectRect(panel->screenRect(), -240, 240, 1200, 800);
  // The child's centre was (266.67, -166.67) from the panel's pivot; doubled, that puts it at
  // (893.33, 306.67), and half of 133.33 comes off.
  ExpectRect(corner->screenRect(), 826.67f, 240, 133.33f, 133.33f);
  EXPECT_EQ(corner->rectSize(), Vector2(100, 100)) << "the own size is before any scale";
}

TEST_F(LayoutTest, TheReferenceAreaFitsInsideAScreenOfAnotherShape) {
  Input::state().ScreenSize(1000, 1000);
  Input::state().BeginFrame();
  // The smaller ratio wins: 1000/1920 = 0.521 against 1000/1080 = 0.926, so the full reference
  // height fits.
  EXPECT_NEAR(canvas->scaleFactor(), 1000.0f / 1920, 1e-5f);
  RectTransform* design = Element(canvas->transform(), {}, {0, 0}, {1080, 1920});
  UiRect r = design->screenRect();
  // 1080 units become 562.5 pixels, leaving (1000 - 562.5) / 2 = 218.75 on either side.
  ExpectRect(r, 218.75f, 0, 562.5f, 1000);
  // Stretched anchors follow the real screen, not the reference area.
  RectTransform* fill = Element(canvas->transform(), {{0, 0}, {1, 1}}, {0, 0}, {0, 0});
  ExpectRect(fill->screenRect(), 0, 0, 1000, 1000);
}

TEST_F(LayoutTest, SettingThePositionMovesThePivotThereSoPositionTweensWork) {
  RectTransform* marker = Element(canvas->transform(), {{0, 0}, {0, 0}}, {100, 100}, {50, 50});
  RectTransform* panel = Element(canvas->transform(), {}, {0, 200}, {600, 400});
  RectTransform* target = Element(panel->transform(), {{1, 1}, {1, 1}}, {-60, -60}, {80, 80});
  // Marker and target have different parents and anchors, so copying the position works only if it
  // means the same screen point for both.
  marker->position(target->position());
  EXPECT_NEAR(marker->screenRect().center().x, target->screenRect().center().x, 0.01f);
  EXPECT_NEAR(marker->screenRect().center().y, target->screenRect().center().y, 0.01f);
  // The target's pivot is 300 - 60 = 240 units right of the panel's centre: 360 + 160 = 520
  // pixels.
  EXPECT_NEAR(marker->position().x, 0.5f * 720 + (300 - 60) * 2 / 3.0f, 0.01f);
}

TEST_F(LayoutTest, AnchorsReadAsAPointStretchOrAPairAndBadOnesSayWhatIsExpected) {
  const char* scene = R"({"objects": [
    {"name": "A", "components": [{"type": "RectTransform", "anchor": [1, 0]}]},
    {"name": "B", "components": [{"type": "RectTransform", "anchor": "stretch"}]},
    {"name": "C", "components": [{"type": "RectTransform", "anchor": {"min": [0, 1], "max": [1, 1]}}]}
  ]})";
  auto roots = SceneLoader::BuildSceneFromText(scene, "inline");
  ASSERT_EQ(roots.size(), 3u);
  // A single point fills both min and max.
  EXPECT_EQ(roots[0]->GetComponent<RectTransform>()->anchor, (Anchors{{1, 0}, {1, 0}}));
  EXPECT_EQ(roots[1]->GetComponent<RectTransform>()->anchor, (Anchors{{0, 0}, {1, 1}}));
  EXPECT_EQ(roots[2]->GetComponent<RectTransform>()->anchor, (Anchors{{0, 1}, {1, 1}}));
  for (GameObject* r : roots)
    engine->DiscardTree(*r);

  try {
    SceneLoader::BuildSceneFromText(
        R"({"objects": [{"name": "D", "components": [{"type": "RectTransform", "anchor": "top"}]}]})",
        "inline");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              "inline: object 'D': component 'RectTransform': field 'anchor': expected an anchor "
              R"(point [x, y], "stretch" or {"min": [x, y], "max": [x, y]}, got "top")");
  }
}

TEST_F(LayoutTest, AWorldSpaceLabelShowsWhereItsCameraSeesIt) {
  Load("world");
  GameObject* name = GameObject::Find("Name");
  ASSERT_NE(name, nullptr);
  UiRect r = name->GetComponent<RectTransform>()->screenRect();
  Camera* camera = Camera::main();
  Vector3 centre = camera->WorldToScreenPoint({0, 2, 0});
  EXPECT_NEAR(r.center().x, centre.x, 0.5f);
  EXPECT_NEAR(r.center().y, centre.y, 0.5f);
  // 4 x 1 world units at 10 units from the camera.
  Vector3 edge = camera->WorldToScreenPoint({2, 2, 0});
  // The edge point is 2 units from the centre, half the label's width, hence the doubling.
  EXPECT_NEAR(r.width, 2 * (edge.x - centre.x), 0.5f);
  EXPECT_NEAR(r.width / r.height, 4, 0.01f);

  camera->transform().position({0, 0, 10});  // the label is behind the camera now
  EXPECT_EQ(name->GetComponent<RectTransform>()->screenRect().width, 0);
}

}  // namespace
}  // namespace sw::test
