/*
 * Checks which camera is picked for drawing and that projecting a point to the screen and casting
 * a ray back through it agree. The camera is placed by hand, so the expected depths can be worked
 * out from its position.
 */
#include "platform/render/camera.h"

#include "render_fixture.h"

namespace sw::test {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, MainIsTheActiveCameraTaggedMainCamera) {
  GameObject* other = GameObject::Create("Overlay");
  Camera* overlay = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::Drawing(), overlay) << "a scene without a main camera still draws";
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
  Camera* cam = MakeCamera({0, 10, -10});
  cam->transform().LookAt({0, 0, 0});
  engine->Frame();  // the screen size takes effect
  Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, Screen::width() / 2.0f, 1e-2f);
  EXPECT_NEAR(centre.y, Screen::height() / 2.0f, 1e-2f);
  // The depth in world units: from (0, 10, -10) to the origin is sqrt(100 + 100), about 14.14.
  EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);

  Vector3 p{3, 1, 2};
  Vector3 s = cam->WorldToScreenPoint(p);
  Ray ray = cam->ScreenPointToRay(s);
  // The ray is followed by the distance from its own origin, because s.z is depth along the view
  // and not length along a slanted ray.
  Vector3 along = ray.GetPoint(Vector3::Distance(ray.origin, p));
  EXPECT_NEAR(Vector3::Distance(along, p), 0, 1e-3f);
  EXPECT_GT(cam->WorldToScreenPoint({3, 1, 0}).x, centre.x) << "+x is to the right";
  // The point is (0, -10, -20) from the camera, which looks along (0, -0.71, 0.71), so its depth
  // is about -7.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -30}).z, 0) << "behind the camera";
}

}  // namespace
}  // namespace sw::test
