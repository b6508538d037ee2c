// Triangle meshes: what a mesh renderer draws. Front faces wind clockwise when seen from
// outside (the world is left-handed), so (b - a) x (c - a) points out of a front face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/matrix4.h"

namespace sw {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

// The built-in shapes, sized like common editor primitives: a unit box, a sphere of diameter 1,
// capsule and cylinder 2 high and 1 wide along y, a 10 x 10 plane facing up, a unit quad facing
// -z. `Custom` means the renderer names a mesh asset (an OBJ model) instead.
enum class MeshKind { Box, Capsule, Cylinder, Sphere, Plane, Quad, Custom };

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle

  [[nodiscard]] size_t triangleCount() const { return indices.size() / 3; }
  // Appends another mesh's triangles placed by `placement` (car models out of primitives).
  void Append(const MeshData& other, const Matrix4& placement = Matrix4::Identity());
};

// The shared, immutable mesh of a built-in shape (`Custom` gives an empty mesh).
const MeshData& PrimitiveMesh(MeshKind kind);

// Generators behind PrimitiveMesh; `segments` is the number of slices around the y axis.
MeshData MakeBox();
MeshData MakeSphere(int segments = 24, int rings = 12);
MeshData MakeCylinder(int segments = 24);
MeshData MakeCapsule(int segments = 24, int ringsPerCap = 6);
MeshData MakePlane(int cells = 10);
MeshData MakeQuad();

std::string MeshKindName(MeshKind kind);

}  // namespace sw
