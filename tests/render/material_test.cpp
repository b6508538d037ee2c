/*
 * Loads materials, textures and meshes from the test content, or builds them in code, and checks
 * the values, pixels and triangles that come out. Bad assets must load as null and leave a log
 * message that names the cause. Pixels are compared as packed RGBA numbers with red in the top
 * byte and alpha in the lowest, so `& 0xff` reads the opacity.
 */
#include "platform/render/material.h"

#include "platform/render/mesh_asset.h"
#include "render_fixture.h"

namespace sw::test {
namespace {

using MaterialTest = RenderTest;

TEST_F(MaterialTest, LoadsColoursTexturesAndNumbersByShaderPropertyName) {
  auto* red = Resources::Load<Material>("BrickRed");
  ASSERT_TRUE(red);
  EXPECT_TRUE(red->HasProperty("_BaseColor"));
  // Colour bytes become fractions of 255: 0xef is 239, so red is about 0.937.
  EXPECT_NEAR(red->color().r, 0xef / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(red->GetFloat("_Smoothness"), 0.25f);
  EXPECT_EQ(red->mainTexture(), nullptr);

  auto* car = Resources::Load<Material>("CarBlue");
  ASSERT_TRUE(car && car->mainTexture());
  EXPECT_EQ(car->mainTexture(), Resources::Load<Texture>("StripeBlue"));
  EXPECT_EQ(car->color(), Color::white()) << "an absent colour reads as the neutral tint";
  EXPECT_FALSE(car->HasProperty("_BaseColor"));
}

TEST_F(MaterialTest, SettingAPropertyAddsOrReplacesIt) {
  Material m;
  m.SetColor("_EmissionColor", Color(1, 0, 0));
  m.SetColor("_EmissionColor", Color(0, 1, 0));
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color(0, 1, 0));
  Texture t;
  m.SetTexture("_BaseMap", &t);
  EXPECT_EQ(m.mainTexture(), &t);
  // The clone takes over the texture pointer, not a copy of the texture, but has its own id and
  // properties. Painting it adds "_BaseColor" to the clone alone.
  std::unique_ptr<Material> copy = m.Clone();
  copy->color(Color::black());
  EXPECT_EQ(copy->mainTexture(), &t);
  EXPECT_NE(copy->instanceId(), m.instanceId());
  EXPECT_FALSE(m.HasProperty("_BaseColor")) << "the copy is painted, not the original";
}

TEST_F(MaterialTest, BadMaterialDataIsReportedWithFileAndField) {
  EXPECT_EQ(Resources::Load<Material>("BadColor"), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("assets/BadColor.json"));
  EXPECT_TRUE(Debug::CapturedContains("colors"));
}

TEST_F(MaterialTest, GeneratedTexturesFollowTheirPattern) {
  auto* stripe = Resources::Load<Texture>("StripeBlue");
  ASSERT_TRUE(stripe);
  EXPECT_EQ(stripe->filter, TextureFilter::Point);
  // 8 pixels wide, 2 high, 4 bytes a pixel: 64 bytes.
  EXPECT_EQ(stripe->pixels().size(), 8u * 2 * 4);
  EXPECT_EQ(stripe->PixelAt(0, 0), 0x0000ffffu) << "body colour at the side";
  EXPECT_EQ(stripe->PixelAt(4, 1), 0xffffffffu) << "the stripe down the middle";
  uint32_t before = stripe->revision();
  stripe->color = Color(1, 0, 0);
  // The new colour is set first, then the pixels are made again; the higher revision marks them as
  // changed.
  stripe->Generate();
  EXPECT_GT(stripe->revision(), before) << "a backend uploads it again";
  EXPECT_EQ(stripe->PixelAt(0, 0), 0xff0000ffu);

  Texture dot;
  dot.pattern = TexturePattern::Dot;
  // An odd size gives the dot an exact middle pixel, (4, 4).
  dot.width = dot.height = 9;
  EXPECT_EQ(dot.PixelAt(4, 4) & 0xff, 255u) << "opaque in the middle";
  EXPECT_EQ(dot.PixelAt(0, 0) & 0xff, 0u) << "clear in the corners";
}

TEST_F(MaterialTest, TextureShapesMeasureTheirEdgesAndPaintInOrder) {
  struct Case {
    TextureShape shape;
    // The signed distance is negative at the first point and positive at the second.
    Vector2 inside, outside;
  };
  // Width 0 fills the shape and a larger width draws its outline, so the centre of the second
  // circle counts as outside. The meaning of b depends on the kind: the end of a line, the second
  // corner of a triangle, the full size of a box, or the start and end angles of an arc in
  // degrees. A box 0.4 wide around 0.5 ends at x = 0.7, so 0.68 is inside; 0.2 high, it ends at y
  // = 0.6, so 0.68 is outside.
  auto shape = [](ShapeKind kind, Vector2 a, Vector2 b, float radius, float width) {
    TextureShape s;
    s.kind = kind, s.a = a, s.b = b, s.radius = radius, s.width = width;
    return s;
  };
  TextureShape triangle = shape(ShapeKind::Triangle, {0.1f, 0.1f}, {0.9f, 0.1f}, 0, 0);
  triangle.c = {0.5f, 0.9f};
  const Case cases[] = {
      {shape(ShapeKind::Circle, {0.5f, 0.5f}, {}, 0.3f, 0), {0.5f, 0.5f}, {0.9f, 0.5f}},
      {shape(ShapeKind::Circle, {0.5f, 0.5f}, {}, 0.3f, 0.1f), {0.8f, 0.5f}, {0.5f, 0.5f}},
      {shape(ShapeKind::Arc, {0.5f, 0.5f}, {-45, 45}, 0.3f, 0.1f), {0.8f, 0.5f}, {0.2f, 0.5f}},
      {shape(ShapeKind::Arc, {0.5f, 0.5f}, {135, 225}, 0.3f, 0.1f), {0.2f, 0.5f}, {0.8f, 0.5f}},
      {shape(ShapeKind::Line, {0.2f, 0.2f}, {0.8f, 0.8f}, 0, 0.1f), {0.5f, 0.5f}, {0.2f, 0.8f}},
      {shape(ShapeKind::Box, {0.5f, 0.5f}, {0.4f, 0.2f}, 0.05f, 0), {0.68f, 0.5f}, {0.5f, 0.68f}},
      {shape(ShapeKind::Box, {0.5f, 0.5f}, {0.4f, 0.4f}, 0, 0.1f), {0.7f, 0.5f}, {0.5f, 0.5f}},
      {triangle, {0.5f, 0.3f}, {0.2f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape kind " << static_cast<int>(c.shape.kind));
    EXPECT_LT(ShapeDistance(c.shape, c.inside), 0);
    EXPECT_GT(ShapeDistance(c.shape, c.outside), 0);
  }
  // The point is 0.4 from the centre and the radius is 0.3, which leaves 0.1. The sign alone would
  // not show that the value is a length.
  EXPECT_NEAR(ShapeDistance(cases[0].shape, {0.9f, 0.5f}), 0.1f, 1e-5f) << "a true distance";

  // A red disc on a clear ground, a white bar over it: the later shape wins where they meet.
  Texture icon;
  icon.color = Color::clear();
  icon.width = icon.height = 16;
  // Shapes are painted in list order. Only the disc is given a colour; the bar keeps the default,
  // white.
  icon.shapes = {shape(ShapeKind::Circle, {0.5f, 0.5f}, {}, 0.4f, 0),
                 shape(ShapeKind::Line, {0.5f, 0.3f}, {0.5f, 0.7f}, 0, 0.25f)};
  icon.shapes[0].color = {1, 0, 0, 1};
  EXPECT_EQ(icon.PixelAt(0, 0) & 0xff, 0u) << "clear outside every shape";
  // The middle of this pixel is at about (0.22, 0.53): 0.28 from the centre, inside the disc's
  // 0.4, but left of the bar, which starts at x = 0.375.
  EXPECT_EQ(icon.PixelAt(3, 8), 0xff0000ffu) << "the disc";
  EXPECT_EQ(icon.PixelAt(8, 8), 0xffffffffu) << "the bar over the disc";
  // Where the bar's round end crosses a pixel, white and red mix.
  uint32_t green = (icon.PixelAt(8, 13) >> 16) & 0xff;
  // Red has no green and white has 255, so a value between them proves a mix. The bar's end
  // reaches y = 0.7 + 0.125 = 0.825, and pixel row 13 covers 0.8125 to 0.875.
  EXPECT_GT(green, 0u);
  EXPECT_LT(green, 255u) << "edges are anti-aliased";
}

TEST_F(MaterialTest, MeshAssetsBuildFromPartsOrObjFilesAndFailClearly) {
  auto* body = Resources::Load<Mesh>("CarBody");
  ASSERT_TRUE(body);
  // A box has six faces of two triangles each, so two boxes make 24.
  EXPECT_EQ(body->data().triangleCount(), 24u) << "two boxes";
  EXPECT_GT(body->boundingRadius(), 2.0f);
  auto* wedge = Resources::Load<Mesh>("Wedge");
  ASSERT_TRUE(wedge);
  EXPECT_EQ(wedge->data().triangleCount(), 2u);

  EXPECT_EQ(Resources::Load<Mesh>("BrokenModel"), nullptr);
  // The message leads from the asset to the model file it names, then to the line and the faulty
  // text.
  EXPECT_TRUE(Debug::CapturedContains(
      "assets/BrokenModel.json: models/broken.obj: line 3: bad vertex index in '7'"));
  EXPECT_EQ(Resources::Load<Mesh>("Escape"), nullptr);
  EXPECT_TRUE(Debug::CapturedContains("must name a file inside the content folder"));
}

}  // namespace
}  // namespace sw::test
