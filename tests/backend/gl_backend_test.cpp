// Draws hand-made draw lists in a window (under Xvfb) and reads the pixels back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/sdl/desktop_backend.h"
#include "platform/backend/sdl/gl_capture.h"
#include "platform/engine/log.h"
#include "platform/render/texture.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

// The tests share one window, opened once for the suite. If it cannot be opened, backend stays
// null and each test is skipped with the reason kept in openError.
class GlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Debug::SetEcho(false);
    backend = new DesktopBackend;
    if (Expected<> opened = backend->Open({}); !opened) {
      delete backend;
      backend = nullptr;
      openError = opened.error().message;
    }
  }
  static void TearDownTestSuite() {
    delete backend;
    backend = nullptr;
  }
  void SetUp() override {
    if (!backend) GTEST_SKIP() << "no window: " << openError;
  }

  // A camera at the origin looking along +z, a 9:16 screen.
  static DrawList Scene() {
    DrawList list;
    list.view = Matrix4::RigidInverse({0, 0, 0}, {});
    list.projection = Matrix4::Perspective(60, 540.0f / 960.0f, 0.3f, 100);
    list.clearColor = {0, 0, 0, 1};
    list.light.direction = Vector3{0, 0, 1};  // straight into the faces the camera sees
    list.light.intensity = 0.5f;
    list.light.ambient = {0.5f, 0.5f, 0.5f, 1};
    return list;
  }
  static DrawBatch Box(Color c, Vector3 at, Vector3 scale, Texture* texture = nullptr) {
    DrawBatch b;
    b.mesh = &PrimitiveMesh(MeshKind::Box);
    // The key depends on the mesh kind alone, so boxes in different batches carry the same one.
    // The batch keeps just a pointer to the texture, which must outlive the drawing.
    b.meshKey = 1000 + static_cast<uint64_t>(MeshKind::Box);
    b.texture = texture;
    b.instances.push_back({Matrix4::TRS(at, {}, scale), c});
    return b;
  }
  static RgbaImage Frame(const DrawList& list) {
    backend->Draw(list);
    int w = 0, h = 0;
    backend->DrawableSize(w, h);
    // Read before Present: once the buffers are swapped, the contents of the back buffer are
    // undefined.
    RgbaImage image = ReadBackBuffer(w, h);
    backend->Present();
    return image;
  }
  // Channel values 0..255 of the pixel at fractions (fx, fy) of the image, from the top left.
  static std::array<int, 3> At(const RgbaImage& image, float fx, float fy) {
    // Scaling by size - 1 keeps a fraction of 1 on the last pixel instead of one past it.
    uint32_t p = image.PixelAt(static_cast<int>(fx * (image.width - 1)),
                               static_cast<int>(fy * (image.height - 1)));
    // Red sits in the top byte and alpha in the lowest, which is dropped: 0xFF0000FF gives {255,
    // 0, 0}.
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255),
            static_cast<int>((p >> 8) & 255)};
  }

  static DesktopBackend* backend;
  static std::string openError;
};
DesktopBackend* GlBackendTest::backend = nullptr;
std::string GlBackendTest::openError;

TEST_F(GlBackendTest, DrawsInstancesInTheirColoursWithOneCallPerBatch) {
  DrawList list = Scene();
  DrawBatch boxes = Box({1, 0, 0}, {-1.2f, 0, 6}, {2, 2, 1});
  // A second instance in the same batch, not a second batch, which is why the count below stays at
  // 1.
  boxes.instances.push_back({Matrix4::TRS({1.2f, 0, 6}, {}, {2, 2, 1}), {0, 0, 1}});
  list.batches.push_back(boxes);
  RgbaImage image = Frame(list);
  EXPECT_EQ(backend->lastDrawCalls(), list.drawCalls());
  EXPECT_EQ(backend->lastDrawCalls(), 1);
  auto left = At(image, 0.3f, 0.5f), right = At(image, 0.7f, 0.5f),
       corner = At(image, 0.02f, 0.02f);
  EXPECT_GT(left[0], 200);
  EXPECT_LT(left[2], 40);
  EXPECT_GT(right[2], 200);
  EXPECT_LT(right[0], 40);
  EXPECT_EQ(corner, (std::array<int, 3>{0, 0, 0})) << "the clear colour around them";
}

TEST_F(GlBackendTest, TheSkyIsAGradientFromTopToBottom) {
  DrawList list = Scene();
  list.sky = {true, {0, 0, 1}, {1, 1, 1}, {0, 1, 0}};
  RgbaImage image = Frame(list);
  // There are no batches in this list, so the one call is the sky itself.
  EXPECT_EQ(backend->lastDrawCalls(), 1);
  auto top = At(image, 0.5f, 0.0f), middle = At(image, 0.5f, 0.5f), bottom = At(image, 0.5f, 1.0f);
  EXPECT_GT(top[2], top[1] + 60) << "blue above";
  EXPECT_GT(bottom[1], bottom[2] + 60) << "green below";
  EXPECT_GT(middle[0], 240) << "white at the horizon";
}

TEST_F(GlBackendTest, TexturesMultiplyTheInstanceColourAndShadowsDarkenWhatIsBehind) {
  Texture stripe;
  stripe.pattern = TexturePattern::Stripe;
  stripe.color = {1, 1, 0};
  stripe.accent = {0, 1, 1};
  stripe.width = stripe.height = 16;
  DrawList list = Scene();
  // The box is white, so the texture's own colours come through. Yellow has no blue and cyan no
  // red, and those are the channels checked.
  list.batches.push_back(Box({1, 1, 1}, {0, 0, 6}, {4, 4, 1}, &stripe));
  RgbaImage plain = Frame(list);
  auto side = At(plain, 0.1f, 0.5f), middle = At(plain, 0.5f, 0.5f);
  EXPECT_LT(side[2], 40) << "yellow body";
  EXPECT_LT(middle[0], 40) << "cyan stripe";

  // A small box between the light and the wall throws a shadow on it.
  list.light.shadows = true;
  list.light.shadowStrength = 1;
  list.light.direction = Vector3{0, 0, 1};
  // The light looks along +z from z = -10 over a depth of 0 to 40. The blocker at z = 3 lies at
  // depth 13 and the wall at z = 6 at depth 16, so both fit and the blocker is nearer.
  list.light.shadowViewProjection =
      Matrix4::Orthographic(10, 10, 0, 40) * Matrix4::RigidInverse({0, 0, -10}, {});
  // Without the stripes both sampled points have the same base colour, and just the light can make
  // them differ.
  list.batches[0].texture = nullptr;
  DrawBatch blocker = Box({1, 1, 1}, {0, 0, 3}, {0.5f, 0.5f, 0.5f});
  ShadowBatch casters;
  casters.mesh = blocker.mesh;
  casters.meshKey = blocker.meshKey;
  // The blocker goes into the shadow batch but not into list.batches. It casts a shadow without
  // being drawn, so the pixel at the centre shows the wall and not the blocker in front of it.
  casters.models = {blocker.instances[0].model, list.batches[0].instances[0].model};
  list.shadowBatches.push_back(casters);
  RgbaImage shaded = Frame(list);
  // One call for the two casters in the shadow batch and one for the wall.
  EXPECT_EQ(backend->lastDrawCalls(), 2);
  auto lit = At(shaded, 0.2f, 0.35f), dark = At(shaded, 0.5f, 0.5f);
  EXPECT_GT(lit[0], dark[0] + 40) << "the wall behind the blocker is darker than around it";
}

TEST_F(GlBackendTest, ScreenshotsLandInTheDataFolderAsPng) {
  Frame(Scene());
  // Frame has already presented its picture, so the scene is drawn again to have a fresh one in
  // the back buffer when the screenshot is taken.
  backend->Draw(Scene());
  auto dir = std::filesystem::temp_directory_path() / "gl_backend_test";
  // The test does not create this folder itself; saving has to cope with its absence.
  std::string path = (dir / "shot.png").string();
  EXPECT_TRUE(Succeeded(backend->SaveScreenshot(path)));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  EXPECT_NE(backend->TimestampedScreenshotPath().find("screenshot-"), std::string::npos);
  std::filesystem::remove_all(dir);
  backend->Present();
}

}  // namespace
}  // namespace sw::test
