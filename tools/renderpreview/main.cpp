// renderpreview: draws a small level-like scene (platform, bricks of the four colours, a
// bridge, cars, confetti) with the GL backend and writes a PNG, so the look can be checked
// by eye and by a smoke test.
//   renderpreview [--frames N] [--screenshot FILE]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/desktop_backend.h"
#include "platform/render/shadow_projection.h"
#include "platform/render/texture.h"

namespace {

using namespace sw;

const Color kBrick[4] = {{0.16f, 0.45f, 0.95f}, {0.93f, 0.22f, 0.2f}, {1.0f, 0.8f, 0.1f},
                         {0.2f, 0.78f, 0.3f}};

MeshInstance At(Vector3 p, Vector3 scale, Color c, float yaw = 0) {
  return {Matrix4::TRS(p, Quaternion::Euler(0, yaw, 0), scale), c};
}

DrawBatch& Batch(DrawList& list, MeshKind kind, Texture* texture = nullptr) {
  for (auto& b : list.batches)
    if (b.mesh == &PrimitiveMesh(kind) && b.texture == texture) return b;
  DrawBatch b;
  b.mesh = &PrimitiveMesh(kind);
  b.meshKey = static_cast<uint64_t>(kind) + 1;
  b.texture = texture;
  list.batches.push_back(b);
  return list.batches.back();
}

DrawList BuildScene(float t, Texture* carTextures) {
  DrawList list;
  Vector3 camera{-6, 16, -18};
  Quaternion look = Quaternion::LookRotation(Vector3{0, 0, 6} - camera);
  list.view = Matrix4::RigidInverse(camera, look);
  list.projection = Matrix4::Perspective(60, 540.0f / 960.0f, 0.3f, 500);
  list.cameraPosition = camera;
  list.sky = {true, {0.38f, 0.62f, 0.95f}, {0.85f, 0.93f, 1.0f}, {0.95f, 0.9f, 0.82f}};
  list.light.direction = Vector3{0.45f, -0.8f, 0.55f}.normalized();
  list.light.intensity = 0.75f;
  list.light.shadows = true;
  list.light.shadowViewProjection = ShadowViewProjection(list.light.direction, {0, 0, 6}, 30);

  auto& boxes = Batch(list, MeshKind::Box);
  boxes.instances.push_back(At({0, -0.5f, 0}, {24, 1, 18}, {0.93f, 0.92f, 0.88f}));  // platform
  boxes.instances.push_back(At({0, -0.5f, 30}, {24, 1, 12}, {0.93f, 0.92f, 0.88f}));
  for (int k = 0; k < 12; ++k)  // bridge tiles, some laid in blue
    boxes.instances.push_back(
        At({4, 0.1f * k - 0.3f, 9.6f + k * 1.1f}, {2.2f, 0.3f, 1},
           k < 5 ? kBrick[0] : Color{0.62f, 0.66f, 0.72f}));
  for (int e = 0; e < 6; ++e)
    for (int i = 0; i < 5; ++i) {
      int colour = (e * 5 + i) % 6;
      Color c = colour < 4 ? kBrick[colour] : Color{0.6f, 0.6f, 0.62f};
      boxes.instances.push_back(At({-9 + e * 3.0f, 0.25f, -6 + i * 2.5f}, {1.2f, 0.5f, 0.8f}, c));
    }
  for (int car = 0; car < 2; ++car) {
    Vector3 p{-3.0f + car * 6, 0.55f, 1.0f + car * 2};
    float yaw = car == 0 ? 20 : -15;
    Batch(list, MeshKind::Box, &carTextures[car * 2])
        .instances.push_back(At(p, {1.6f, 0.7f, 3}, Color::white(), yaw));
    Batch(list, MeshKind::Box, &carTextures[car * 2])
        .instances.push_back(At(p + Vector3{0, 0.6f, -0.2f}, {1.3f, 0.5f, 1.4f}, Color::white(), yaw));
    for (int w = 0; w < 4; ++w) {
      Vector3 local{w % 2 ? 0.85f : -0.85f, -0.25f, w / 2 ? 1.0f : -1.0f};
      Quaternion turn = Quaternion::Euler(0, yaw, 90);
      Batch(list, MeshKind::Cylinder)
          .instances.push_back({Matrix4::TRS(p + Quaternion::Euler(0, yaw, 0) * local, turn,
                                             {0.6f, 0.15f, 0.6f}),
                                {0.15f, 0.15f, 0.17f}});
    }
    for (int b = 0; b < 3; ++b)  // the stack behind the car
      boxes.instances.push_back(At(p + Quaternion::Euler(0, yaw, 0) * Vector3{0, 0.5f + b * 0.55f, -2.0f},
                                   {1.2f, 0.5f, 0.8f}, kBrick[car * 2], yaw));
  }
  ShadowBatch shadows;
  shadows.mesh = &PrimitiveMesh(MeshKind::Box);
  shadows.meshKey = 1;
  for (auto& b : list.batches)
    if (b.mesh == shadows.mesh)
      for (auto& i : b.instances) shadows.models.push_back(i.model);
  list.shadowBatches.push_back(shadows);

  static Texture dot = [] {
    Texture d;
    d.pattern = TexturePattern::Dot;
    d.width = d.height = 32;
    return d;
  }();
  BillboardBatch confetti;
  confetti.texture = &dot;
  for (int k = 0; k < 60; ++k) {
    float a = k * 2.4f, r = 1.5f + (k % 7) * 0.4f;
    confetti.billboards.push_back({{3 + std::cos(a) * r, 2.5f + (k % 5) * 0.6f + t, 14 + std::sin(a) * r},
                                   0.5f, k * 30.0f, kBrick[k % 4]});
  }
  list.particles.push_back(confetti);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 3;
  std::string screenshot = "renderpreview.png";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--frames") frames = std::atoi(argv[i + 1]);
    else if (flag == "--screenshot") screenshot = argv[i + 1];
  }
  sw::DesktopBackend backend;
  std::string error;
  if (!backend.Open({}, error)) {
    std::fprintf(stderr, "renderpreview: %s\n", error.c_str());
    return 1;
  }
  Texture cars[4];
  for (int k = 0; k < 4; ++k) {
    cars[k].pattern = TexturePattern::Stripe;
    cars[k].color = kBrick[k];
    cars[k].accent = Color::white();
    cars[k].width = cars[k].height = 16;
  }
  for (int f = 0; f < frames && !backend.quitRequested(); ++f) {
    backend.PumpEvents();
    DrawList list = BuildScene(f / 60.0f, cars);
    backend.Draw(list);
    if (f + 1 == frames) {
      std::string problem = backend.SaveScreenshot(screenshot);
      if (!problem.empty()) {
        std::fprintf(stderr, "renderpreview: %s\n", problem.c_str());
        return 1;
      }
      std::printf("%d draw calls (list says %d), vsync %s, wrote %s\n", backend.lastDrawCalls(),
                  list.drawCalls(), backend.vsync() ? "on" : "off", screenshot.c_str());
    }
    backend.Present();
  }
  return 0;
}
