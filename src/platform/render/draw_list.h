// What one frame draws, as built by the render system headless and drawn as it stands by a GPU
// backend: one instanced draw call per entry of `shadowBatches`, `batches` and `particles`,
// plus one for the sky. Tests and benchmarks count draw calls on this list.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/matrix4.h"
#include "platform/render/mesh.h"

namespace sw {

class Texture;

struct MeshInstance {
  Matrix4 model;
  Color color = Color::white();  // the renderer's colour (Renderer::color())
};

enum class BlendMode { Opaque, Transparent };

// All instances of one mesh drawn with one texture and blend mode. Materials that differ only
// in colour share a batch: colour travels per instance.
struct DrawBatch {
  const MeshData* mesh = nullptr;
  uint64_t meshKey = 0;  // stable identity for GPU caches (never reused)
  Texture* texture = nullptr;
  BlendMode blend = BlendMode::Opaque;
  bool lit = true;  // false: the "Unlit" shader, colour as it is
  bool receiveShadows = true;
  std::vector<MeshInstance> instances;
};

// Depth-only instances of one mesh for the shadow map.
struct ShadowBatch {
  const MeshData* mesh = nullptr;
  uint64_t meshKey = 0;
  std::vector<Matrix4> models;
};

// Camera-facing quads of one texture (particles); drawn after everything else, blended.
struct Billboard {
  Vector3 position;
  float size = 1;
  float rotation = 0;  // degrees around the view axis
  Color color = Color::white();
};
struct BillboardBatch {
  Texture* texture = nullptr;
  std::vector<Billboard> billboards;
};

struct SkyGradient {
  bool enabled = false;
  Color top, horizon, bottom;
};

struct DirectionalLight {
  Vector3 direction{0.3f, -1, 0.4f};  // the way the light travels, normalised
  Color color = Color::white();
  float intensity = 1;
  Color ambient{0.45f, 0.47f, 0.52f, 1};
  bool shadows = false;
  float shadowStrength = 0.6f;
  Matrix4 shadowViewProjection;  // world to the shadow map's clip space
};

struct DrawList {
  int viewportWidth = 540, viewportHeight = 960;
  Matrix4 view, projection;
  Vector3 cameraPosition;
  Color clearColor{0.55f, 0.75f, 0.95f, 1};
  SkyGradient sky;
  DirectionalLight light;
  std::vector<ShadowBatch> shadowBatches;
  std::vector<DrawBatch> batches;  // opaque first, then transparent ones far to near
  std::vector<BillboardBatch> particles;

  [[nodiscard]] int drawCalls() const {
    return (sky.enabled ? 1 : 0) +
           static_cast<int>(shadowBatches.size() + batches.size() + particles.size());
  }
};

}  // namespace sw
