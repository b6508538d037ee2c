/*
 * Checks how a renderer gets its colour and when it is drawn. Two renderers often share one
 * material, so that a change leaking from one to the other is seen. material() gives a renderer
 * its own copy, while color() tints it without one, and assigning a material discards both.
 * Visibility is read from the static list Renderer::Visible().
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "render_fixture.h"

namespace sw::test {
namespace {

using RendererTest = RenderTest;

bool IsVisible(Renderer* r) {
  const auto& v = Renderer::Visible();
  return std::find(v.begin(), v.end(), r) != v.end();
}

TEST_F(RendererTest, PaintingOneRendererLeavesTheSharedMaterialAlone) {
  Material* shared = AddMaterial("Red", Color(1, 0, 0));
  MeshRenderer* a = MakeBox("A", {}, shared);
  MeshRenderer* b = MakeBox("B", {}, shared);

  // Reading material() is what makes the copy. From then on sharedMaterial() of this renderer
  // returns the copy too, while B still holds the original.
  Material* own = a->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(a->material(), own) << "the copy is made once";
  EXPECT_EQ(a->sharedMaterial(), own);
  own->color(Color::gray());
  EXPECT_EQ(shared->color(), Color(1, 0, 0));
  EXPECT_EQ(b->sharedMaterial()->color(), Color(1, 0, 0));
  EXPECT_EQ(own->color(), Color::gray());
}

TEST_F(RendererTest, AssigningAMaterialDropsTheOldCopyAndItsReferencesEmpty) {
  Material* red = AddMaterial("Red", Color(1, 0, 0));
  Material* blue = AddMaterial("Blue", Color(0, 0, 1));
  MeshRenderer* r = MakeBox("Brick", {}, red);
  // A Ref turns false when its target is destroyed, where a plain pointer would dangle. It is held
  // here to see the copy go when blue is assigned.
  Ref<Material> painted = r->material();
  ASSERT_TRUE(painted);
  r->material(blue);
  EXPECT_FALSE(painted) << "a tween on the old copy then ends quietly";
  EXPECT_EQ(r->sharedMaterial(), blue);
  EXPECT_NE(r->material(), blue) << "painting again copies the new material";
  EXPECT_TRUE(red && blue);
}

TEST_F(RendererTest, OwnColourTintsOneRendererUntilItGetsANewMaterial) {
  Material* red = AddMaterial("Red", Color(1, 0, 0));
  Material* blue = AddMaterial("Blue", Color(0, 0, 1));
  MeshRenderer* a = MakeBox("A", {}, red);
  MeshRenderer* b = MakeBox("B", {}, red);
  EXPECT_EQ(a->color(), Color(1, 0, 0)) << "the material's colour until one is set";
  // The renderer keeps this colour itself, so neither the material nor B, which shares it,
  // changes.
  a->color(Color::white());
  EXPECT_EQ(a->color(), Color::white());
  EXPECT_EQ(a->sharedMaterial(), red) << "no copy is made";
  EXPECT_EQ(red->color(), Color(1, 0, 0));
  EXPECT_EQ(b->color(), Color(1, 0, 0));
  a->material(blue);
  EXPECT_EQ(a->color(), Color(0, 0, 1)) << "a new material brings its own colour";
  a->color(Color::gray());
  // Assigning the whole list must drop the renderer's own colour just as material() does, so the
  // gray gives way to red.
  a->sharedMaterials({Ref<Material>(red)});
  EXPECT_EQ(a->color(), Color(1, 0, 0));
  EXPECT_EQ(MakeBox("Bare", {}, nullptr)->color(), Color::white());
}

TEST_F(RendererTest, OnlyEnabledRenderersOnActiveObjectsAreVisible) {
  MeshRenderer* r = MakeBox("Brick", {}, nullptr);
  EXPECT_TRUE(IsVisible(r));
  r->enabled(false);
  EXPECT_FALSE(IsVisible(r));
  r->enabled(true);
  GameObject* parent = GameObject::Create("Platform");
  r->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  EXPECT_FALSE(IsVisible(r)) << "an inactive parent hides its children";
  parent->SetActive(true);
  EXPECT_TRUE(IsVisible(r));
  // The child goes with its parent. The frame has to run before the check, and as the brick was
  // the only renderer the list must then be empty.
  Destroy(parent);
  engine->Frame();
  EXPECT_TRUE(Renderer::Visible().empty());
}

}  // namespace
}  // namespace sw::test
