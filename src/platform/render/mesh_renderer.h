// Draws a built-in shape (`mesh`: Box, Capsule, Cylinder, Sphere, Plane, Quad) or a mesh asset
// (`model`, an OBJ model or a car body built from parts) with the renderer's materials.
#pragma once

#include "platform/render/mesh_asset.h"
#include "platform/render/renderer.h"

namespace sw {

class MeshRenderer final : public Renderer {
 public:
  [[nodiscard]] MeshKind mesh() const { return mesh_; }
  void mesh(MeshKind kind) { mesh_ = kind; }
  [[nodiscard]] Mesh* model() const { return model_.get(); }
  void model(Mesh* m) { model_ = m; }

  // What is drawn: the model when set (and built), else the built-in shape.
  [[nodiscard]] const MeshData& meshData() const;
  // Identity of meshData() for batching and GPU caches.
  [[nodiscard]] uint64_t meshKey() const;
  [[nodiscard]] float boundingRadius() const;  // in the object's own units

  template <class Info>
  static void Describe(Info& t) {
    Renderer::Describe(t);
    t.Field("mesh", &MeshRenderer::mesh_);
    t.Field("model", &MeshRenderer::model_);
  }

 private:
  MeshKind mesh_ = MeshKind::Box;
  Ref<Mesh> model_;
};

// Keys of the built-in shapes: above every instance id, so they never meet a model's key.
constexpr uint64_t kBuiltInMeshKey = uint64_t{1} << 62;

}  // namespace sw
