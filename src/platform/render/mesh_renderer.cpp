#include "platform/render/mesh_renderer.h"

namespace sw {
namespace {

// Radius of a built-in shape around its origin.
float PrimitiveRadius(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
      return 0.8661f;  // half the unit cube's diagonal
    case MeshKind::Capsule:
      return 1.0f;  // 2 high
    case MeshKind::Cylinder:
      return 1.1181f;  // corner of a 1 x 2 cylinder
    case MeshKind::Sphere:
      return 0.5f;
    case MeshKind::Plane:
      return 7.0711f;  // corner of the 10 x 10 plane
    case MeshKind::Quad:
      return 0.7072f;
    case MeshKind::Custom:
      break;
  }
  return 0;
}

}  // namespace

const MeshData& MeshRenderer::meshData() const {
  if (Mesh* m = model_.get()) return m->data();
  return PrimitiveMesh(mesh_);
}

uint64_t MeshRenderer::meshKey() const {
  if (Mesh* m = model_.get()) return m->instanceId();
  return kBuiltInMeshKey + static_cast<uint64_t>(mesh_);
}

float MeshRenderer::boundingRadius() const {
  if (Mesh* m = model_.get()) return m->boundingRadius();
  return PrimitiveRadius(mesh_);
}

}  // namespace sw
