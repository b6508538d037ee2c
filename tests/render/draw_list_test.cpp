/*
 * Runs single frames over small scenes and checks the draw list they leave: how objects are
 * grouped into batches, which are left out, in what order batches come and how many draw calls
 * they cost. Each test sets up its camera and objects first, calls Frame(), and then reads
 * lastFrame() and lastDrawCalls(). A change to the scene shows only after another Frame(), as the
 * visibility test relies on.
 */
#include "platform/render/draw_list.h"

#include "platform/engine/random.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

using DrawListTest = RenderTest;

// Sums over the main batches only, so the result is the number of objects drawn however they are
// grouped. Shadow batches and particles do not count.
size_t Instances(const DrawList& list) {
  size_t n = 0;
  for (const auto& b : list.batches)
    n += b.instances.size();
  return n;
}

TEST_F(DrawListTest, BricksOfEveryColourShareOneInstancedBatch) {
  MakeCamera({0, 0, -60});
  const Color colours[] = {{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Material* shared[4];
  for (int c = 0; c < 4; ++c)
    shared[c] = AddMaterial("Brick" + std::to_string(c), colours[c]);
  // The bricks form a grid with x from -10 to 9 and z from 0 to 9. Brick 57, for example, stands
  // at (7, 0, 2) and takes material 57 % 4 = 1.
  for (int i = 0; i < 200; ++i)
    MakeBox("Brick", {static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)},
            shared[i % 4]);
  // A tinted brick and a painted one (its own copy of the material) still share the batch.
  MakeBox("White", {0, 1, 0}, shared[1])->color(Color::white());
  MakeBox("Grey", {0, 1, 0}, shared[0])->material()->color(Color::gray());
  engine->Frame();
  const DrawList& list = render->lastFrame();
  ASSERT_EQ(list.batches.size(), 1u);
  // The 200 grid bricks plus the two single ones. Instances keep the order of creation here, so
  // index 200 is the tinted brick and the last is the painted one.
  EXPECT_EQ(list.batches[0].instances.size(), 202u);
  EXPECT_EQ(list.batches[0].instances[200].color, Color::white());
  EXPECT_EQ(list.batches[0].instances.back().color, Color::gray());
  // Colour travels with the instance, not the batch, which is what lets different materials share
  // one draw call.
  EXPECT_EQ(list.batches[0].instances[1].color, colours[1]);
  EXPECT_EQ(render->lastDrawCalls(), 1) << "no light: no shadow pass; no sky";
}

TEST_F(DrawListTest, ALevelLikeSceneDrawsInAFewCallsAndCountsEveryPass) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("Field")));
  RenderSettings::skybox(Resources::Load<Material>("Sky"));
  engine->Frame();
  const DrawList& list = render->lastFrame();
  // Sky, the shadow pass (the brick casts, the car does not), the brick, the car, the burst.
  EXPECT_TRUE(list.sky.enabled);
  EXPECT_EQ(list.sky.top, Color(0, 0, 1));
  EXPECT_EQ(list.sky.bottom, Color(0, 1, 0));
  ASSERT_EQ(list.shadowBatches.size(), 1u);
  EXPECT_EQ(list.shadowBatches[0].models.size(), 1u);
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[1].texture, Resources::Load<Texture>("StripeBlue"));
  EXPECT_EQ(list.batches[1].meshKey, Resources::Load<Mesh>("CarBody")->instanceId());
  ASSERT_EQ(list.particles.size(), 1u);
  EXPECT_EQ(list.particles[0].billboards.size(), 12u);
  // One sky, one shadow batch, two main batches and one particle draw make five.
  EXPECT_EQ(render->lastDrawCalls(), 5);
  EXPECT_TRUE(list.light.shadows);
  EXPECT_NEAR(list.light.direction.magnitude(), 1, 1e-4f);
}

TEST_F(DrawListTest, HiddenAndOutOfViewRenderersAreLeftOut) {
  MakeCamera({0, 0, -10});
  Material* m = AddMaterial("M", Color::white());
  MeshRenderer* shown = MakeBox("Shown", {0, 0, 0}, m);
  MeshRenderer* off = MakeBox("Off", {1, 0, 0}, m);
  off->enabled(false);
  MakeBox("Behind", {0, 0, -30}, m);
  MakeBox("FarLeft", {-500, 0, 0}, m);
  MakeBox("Beyond", {0, 0, 5000}, m);
  MakeBox("BigEdge", {-9, 0, 0}, m)->transform().localScale({8, 8, 8});  // pokes into view
  engine->Frame();
  // Shown and BigEdge remain. Off has its renderer disabled, Behind is 20 units behind the camera,
  // and FarLeft and Beyond lie outside the view. BigEdge is scaled to span x from -13 to -5.
  EXPECT_EQ(Instances(render->lastFrame()), 2u);
  // Switching off the whole object must hide its renderer just as disabling the renderer does,
  // leaving BigEdge alone.
  shown->gameObject().SetActive(false);
  engine->Frame();
  EXPECT_EQ(Instances(render->lastFrame()), 1u);
}

TEST_F(DrawListTest, TransparentBatchesFollowOpaqueOnesFarToNear) {
  MakeCamera({0, 0, -10});
  Material* glass = AddMaterial("Glass", Color(1, 1, 1, 0.5f));
  glass->surface(MaterialSurface::Transparent);
  Material* solid = AddMaterial("Solid", Color::white());
  MakeBox("Near", {0, 0, 0}, glass);
  MakeBox("Far", {0, 0, 8}, glass);
  // The solid sphere stands between the two glass boxes in depth, so sorting everything by
  // distance alone would not put it first.
  MakeBox("Solid", {0, 0, 4}, solid, MeshKind::Sphere);
  engine->Frame();
  const DrawList& list = render->lastFrame();
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].blend, BlendMode::Opaque);
  // Both glass boxes share a batch, so the far-to-near order has to hold among its instances too.
  // Near was made first, so plain creation order would fail the next check. Row 2, column 3 of the
  // model matrix holds the z position.
  ASSERT_EQ(list.batches[1].instances.size(), 2u);
  EXPECT_FLOAT_EQ(list.batches[1].instances[0].model.at(2, 3), 8) << "far one first";
}

TEST_F(DrawListTest, NoCameraMeansNothingToDrawAndRenderingDrawsNoRandomNumbers) {
  MakeBox("Lonely", {}, nullptr);
  engine->Frame();
  EXPECT_EQ(render->lastDrawCalls(), 0);

  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("Field")));
  // The first number after seeding with 7 is noted, then the seed is set again and 20 frames run.
  // If a frame took even one number from this generator, the next call would return a later one in
  // the sequence.
  Random::InitState(7);
  int expected = Random::Range(0, 1000000);
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) {
    engine->Frame();
    EXPECT_FALSE(render->lastFrame().particles.empty());  // headless, reading builds the list
  }
  EXPECT_EQ(Random::Range(0, 1000000), expected) << "effects use their own random stream";
}

}  // namespace
}  // namespace sw::test
