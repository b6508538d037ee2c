/*
 * Builds triangle meshes from small formulas. The shape makers describe a surface as a function of
 * u and v; AddGrid samples it into vertices and passes the cells to AddTriangle, which chooses the
 * winding from the vertex normals. A maker therefore has to supply correct outward normals but
 * need not care about corner order. Helpers append to the mesh they are given and offset their
 * indices, so several surfaces can be stacked in one mesh. Append does the same with a finished
 * mesh under a transform, and PrimitiveMesh keeps one shared copy of each built-in shape.
 */
#include "platform/render/mesh.h"

#include <cmath>

namespace sw {
namespace {

// Adds triangle (a, b, c) wound so that it faces along its vertices' normals; degenerate
// triangles (sphere poles) are dropped.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  // The three vertices must already be in the mesh, because both the area test and the winding are
  // read from them.
  const auto& v = mesh.vertices;
  Vector3 face = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // The cross product's length is twice the area, so this drops triangles below about 5e-7 square
  // units. Their vertices stay in the mesh.
  if (face.sqrMagnitude() < 1e-12f) return;
  Vector3 normal = v[a].normal + v[b].normal + v[c].normal;
  if (Vector3::Dot(face, normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A grid of (columns + 1) x (rows + 1) vertices from `at(u, v)` with u, v in [0, 1].
template <class At>
void AddGrid(MeshData& mesh, int columns, int rows, At at) {
  // Taken before any vertex is added, so indices stay right when the mesh already holds other
  // surfaces.
  auto base = static_cast<uint32_t>(mesh.vertices.size());
  // Both loops include the end, so a closed surface has two vertices at its seam, one with u = 0
  // and one with u = 1; sharing one would run the texture backwards across the last column. A 24 x
  // 12 sphere gets 25 x 13 = 325 vertices.
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c)
      mesh.vertices.push_back(at(static_cast<float>(c) / columns, static_cast<float>(r) / rows));
  auto index = [&](int c, int r) { return base + static_cast<uint32_t>(r * (columns + 1) + c); };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Both triangles share the diagonal from (c, r) to (c + 1, r + 1). In a sphere's pole rows
      // one of the two collapses and is dropped, so 24 x 12 cells give 576 - 48 = 528 triangles.
      AddTriangle(mesh, index(c, r), index(c + 1, r), index(c + 1, r + 1));
      AddTriangle(mesh, index(c, r), index(c + 1, r + 1), index(c, r + 1));
    }
}

// A flat disc facing `side` (+1 up, -1 down) at height y.
void AddDisc(MeshData& mesh, int segments, float radius, float y, float side) {
  auto centre = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, {0, side, 0}, {0.5f, 0.5f}});
  // The rim repeats its first point at s = segments, so the triangle loop can use s + 1 without
  // wrapping round.
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / segments;
    float x = std::cos(a), z = std::sin(a);
    mesh.vertices.push_back(
        {{x * radius, y, z * radius}, {0, side, 0}, {0.5f + x * 0.5f, 0.5f + z * 0.5f}});
  }
  // The corner order is the same for both sides; AddTriangle flips it where `side` requires.
  for (int s = 0; s < segments; ++s)
    AddTriangle(mesh, centre, centre + 1 + s, centre + 2 + s);
}

// The side wall of a y-axis tube of the given radius from y0 to y1.
void AddTube(MeshData& mesh, int segments, float radius, float y0, float y1) {
  AddGrid(mesh, segments, 1, [&](float u, float v) {
    float a = 2 * kPi * u, x = std::cos(a), z = std::sin(a);
    return Vertex{{x * radius, y0 + (y1 - y0) * v, z * radius}, {x, 0, z}, {u, v}};
  });
}

// A half sphere cap of `radius` centred at height y, bulging towards `side` (+1 up, -1 down).
void AddCap(MeshData& mesh, int segments, int rings, float radius, float y, float side) {
  AddGrid(mesh, segments, rings, [&](float u, float v) {
    float a = 2 * kPi * u, polar = v * kPi * 0.5f;  // 0 at the pole, pi/2 at the rim
    Vector3 n{std::sin(polar) * std::cos(a), side * std::cos(polar), std::sin(polar) * std::sin(a)};
    // The upper cap's texture v runs from 1 at the pole to 0.75 at the rim, the lower cap's from 0
    // at the pole to 0.25.
    float uvV = side > 0 ? 1 - v * 0.25f : v * 0.25f;
    return Vertex{{n.x * radius, y + n.y * radius, n.z * radius}, n, {u, uvV}};
  });
}

}  // namespace

// `other` must be a different mesh, since adding to `vertices` can move the storage the loop is
// reading.
void MeshData::Append(const MeshData& other, const Matrix4& placement) {
  auto base = static_cast<uint32_t>(vertices.size());
  Matrix4 normals = placement.Inverse();  // rows of the inverse = inverse-transpose columns
  for (Vertex v : other.vertices) {
    v.position = placement.MultiplyPoint(v.position);
    Vector3 n = v.normal;
    // Multiplying by the transposed inverse keeps normals perpendicular under uneven scale.
    // Stretching x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), which is then brought back
    // to unit length.
    v.normal = Vector3{normals.at(0, 0) * n.x + normals.at(1, 0) * n.y + normals.at(2, 0) * n.z,
                       normals.at(0, 1) * n.x + normals.at(1, 1) * n.y + normals.at(2, 1) * n.z,
                       normals.at(0, 2) * n.x + normals.at(1, 2) * n.y + normals.at(2, 2) * n.z}
                   .normalized();
    vertices.push_back(v);
  }
  // A mirroring placement turns faces inside out; swapping two corners turns them back.
  bool mirrored = Vector3::Dot(Vector3::Cross(placement.MultiplyVector(Vector3::right()),
                                              placement.MultiplyVector(Vector3::up())),
                               placement.MultiplyVector(Vector3::forward())) < 0;
  // Stops before an incomplete last triple.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    uint32_t a = base + other.indices[i], b = base + other.indices[i + 1],
             c = base + other.indices[i + 2];
    // A scale of (-1, 1, 1) makes the triple product above negative, so b and c trade places.
    indices.insert(indices.end(), mirrored ? std::initializer_list<uint32_t>{a, c, b}
                                           : std::initializer_list<uint32_t>{a, b, c});
  }
}

// Each face has its own four vertices, 24 in all, so normals are not shared across edges and the
// edges look sharp.
MeshData MakeBox() {
  MeshData mesh;
  // Each face: its outward normal and two in-plane axes.
  const Vector3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const auto& f : faces)
    AddGrid(mesh, 1, 1, [&](float u, float v) {
      // Starts at the face centre, half a unit out, and slides up to half a unit along each axis.
      // On the +x face, u = 0 and v = 1 give (0.5, 0.5, -0.5).
      Vector3 p = f[0] * 0.5f + f[1] * (u - 0.5f) + f[2] * (v - 0.5f);
      return Vertex{p, f[0], {u, v}};
    });
  return mesh;
}

MeshData MakeSphere(int segments, int rings) {
  MeshData mesh;
  AddGrid(mesh, segments, rings, [&](float u, float v) {
    // v = 0 is the top pole, so the texture coordinate is flipped to 1 - v to put 1 at the top.
    float a = 2 * kPi * u, polar = v * kPi;
    Vector3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
    return Vertex{n * 0.5f, n, {u, 1 - v}};
  });
  return mesh;
}

// Wall and discs keep separate rim vertices, one set with sideways normals and one with vertical
// normals, which leaves a hard edge.
MeshData MakeCylinder(int segments) {
  MeshData mesh;
  AddTube(mesh, segments, 0.5f, -1, 1);
  AddDisc(mesh, segments, 0.5f, 1, 1);
  AddDisc(mesh, segments, 0.5f, -1, -1);
  return mesh;
}

// The caps are centred on the tube's ends at y = 0.5 and -0.5 and add 0.5 each, for a height of 2.
// Their rim normals are horizontal like the tube's, so shading runs on smoothly over the joint.
MeshData MakeCapsule(int segments, int ringsPerCap) {
  MeshData mesh;
  AddTube(mesh, segments, 0.5f, -0.5f, 0.5f);
  AddCap(mesh, segments, ringsPerCap, 0.5f, 0.5f, 1);
  AddCap(mesh, segments, ringsPerCap, 0.5f, -0.5f, -1);
  return mesh;
}

MeshData MakePlane(int cells) {
  MeshData mesh;
  AddGrid(mesh, cells, cells, [](float u, float v) {
    return Vertex{{(u - 0.5f) * 10, 0, (v - 0.5f) * 10}, {0, 1, 0}, {u, v}};
  });
  return mesh;
}

MeshData MakeQuad() {
  MeshData mesh;
  AddGrid(mesh, 1, 1, [](float u, float v) {
    return Vertex{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}, {u, v}};
  });
  return mesh;
}

const MeshData& PrimitiveMesh(MeshKind kind) {
  // The first call builds all the shapes together; later calls only pick one. The returned
  // references stay valid until the program's statics are destroyed.
  static const MeshData box = MakeBox(), sphere = MakeSphere(), cylinder = MakeCylinder(),
                        capsule = MakeCapsule(), plane = MakePlane(), quad = MakeQuad(), empty;
  switch (kind) {
    case MeshKind::Box:
      return box;
    case MeshKind::Capsule:
      return capsule;
    case MeshKind::Cylinder:
      return cylinder;
    case MeshKind::Sphere:
      return sphere;
    case MeshKind::Plane:
      return plane;
    case MeshKind::Quad:
      return quad;
    case MeshKind::Custom:
      break;
  }
  return empty;
}

std::string MeshKindName(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
      return "Box";
    case MeshKind::Capsule:
      return "Capsule";
    case MeshKind::Cylinder:
      return "Cylinder";
    case MeshKind::Sphere:
      return "Sphere";
    case MeshKind::Plane:
      return "Plane";
    case MeshKind::Quad:
      return "Quad";
    case MeshKind::Custom:
      return "Custom";
  }
  // Reached only by a value outside the enumeration. The names above match EnumNames<MeshKind> in
  // mesh_asset.h, so a new kind needs an entry in both.
  return "?";
}

}  // namespace sw
