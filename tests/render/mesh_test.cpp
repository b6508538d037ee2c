/*
 * Checks the geometry of the built-in shapes, of parts appended under a transform and of meshes
 * read from OBJ text. Winding is tested by the cross product of two triangle edges, which must
 * point to the side the face is seen from. The shape tests share one helper for outward faces and
 * one for extents, while the OBJ tests pass their text in memory and compare error messages word
 * for word.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mesh.h"
#include "platform/render/obj_reader.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

// Every front face of a closed convex shape must point away from its centre, or the GPU culls
// the outside and shows the inside.
void ExpectOutwardFaces(const MeshData& mesh, const std::string& what) {
  // Without this an empty mesh would pass, as the loop would have nothing to check.
  ASSERT_GT(mesh.triangleCount(), 0u) << what;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    Vector3 centroid = (a.position + b.position + c.position) / 3;
    // The centroid serves as the outward direction, which works only for a convex shape around the
    // origin. On a unit box's +x side the centroid has x = 0.5 and an outward face has positive x,
    // so the product is positive; swapping two indices turns its sign.
    ASSERT_GT(Vector3::Dot(face, centroid), 0) << what << " triangle " << i / 3;
    // The normal need only lean to the same side as the face, since on a rounded shape the normal
    // at a corner differs from that of the flat triangle.
    ASSERT_GT(Vector3::Dot(face, a.normal), 0) << what << " normal of triangle " << i / 3;
    ASSERT_NEAR(a.normal.magnitude(), 1, 1e-4f) << what;
  }
}

// Starts inside out, so the first vertex sets both ends. For a mesh without vertices min stays
// above max.
struct Extent {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};
Extent ExtentOf(const MeshData& mesh) {
  Extent e;
  for (const Vertex& v : mesh.vertices)
    for (int k = 0; k < 3; ++k) {
      e.min[k] = std::fmin(e.min[k], v.position[k]);
      e.max[k] = std::fmax(e.max[k], v.position[k]);
    }
  return e;
}

TEST(MeshTest, BuiltInShapesFaceOutwardAndHaveTheirEditorSizes) {
  struct Case {
    MeshKind kind;
    const char* name;
    Vector3 size;
  } cases[] = {{MeshKind::Box, "box", {1, 1, 1}},
               {MeshKind::Sphere, "sphere", {1, 1, 1}},
               {MeshKind::Cylinder, "cylinder", {1, 2, 1}},
               {MeshKind::Capsule, "capsule", {1, 2, 1}}};
  for (const auto& c : cases) {
    const MeshData& mesh = PrimitiveMesh(c.kind);
    ExpectOutwardFaces(mesh, c.name);
    Extent e = ExtentOf(mesh);
    for (int k = 0; k < 3; ++k) {
      // The difference of the ends is the size and their sum is twice the centre. A cylinder from
      // y = -1 to 1 gives 2 and 0.
      EXPECT_NEAR(e.max[k] - e.min[k], c.size[k], 1e-3f) << c.name << " axis " << k;
      EXPECT_NEAR(e.max[k] + e.min[k], 0, 1e-3f) << c.name << " is centred on axis " << k;
    }
  }
}

TEST(MeshTest, PlaneFacesUpAndQuadFacesTheCameraBehindIt) {
  for (auto [kind, normal] :
       {std::pair{MeshKind::Plane, Vector3::up()}, std::pair{MeshKind::Quad, Vector3::back()}}) {
    // The outward-face helper cannot serve here: in a flat shape through the origin the centroid
    // lies in the surface, so its product with the face direction is zero. The known normal is
    // used instead.
    const MeshData& mesh = PrimitiveMesh(kind);
    ASSERT_GT(mesh.triangleCount(), 0u);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& v = mesh.vertices;
      Vector3 face = Vector3::Cross(v[mesh.indices[i + 1]].position - v[mesh.indices[i]].position,
                                    v[mesh.indices[i + 2]].position - v[mesh.indices[i]].position);
      EXPECT_GT(Vector3::Dot(face, normal), 0);
    }
  }
  Extent plane = ExtentOf(PrimitiveMesh(MeshKind::Plane));
  EXPECT_FLOAT_EQ(plane.max.x - plane.min.x, 10);
  EXPECT_FLOAT_EQ(plane.max.z - plane.min.z, 10);
}

TEST(MeshTest, AppendPlacesPartsAndKeepsMirroredPartsFacingOut) {
  MeshData car;
  // The unit box is scaled to height 1 and length 4, then raised by 0.5, so it stands on y = 0 and
  // reaches z = 2.
  car.Append(PrimitiveMesh(MeshKind::Box), Matrix4::TRS({0, 0.5f, 0}, {}, {2, 1, 4}));
  Extent e = ExtentOf(car);
  EXPECT_FLOAT_EQ(e.min.y, 0);
  EXPECT_FLOAT_EQ(e.max.z, 2);
  MeshData mirrored;
  // A scale of -1 on one axis turns the winding round. Append has to reverse the corner order for
  // such a transform, or each face would point inward.
  mirrored.Append(PrimitiveMesh(MeshKind::Sphere), Matrix4::TRS({}, {}, {-1, 1, 1}));
  ExpectOutwardFaces(mirrored, "mirrored sphere");
}

TEST(ObjReaderTest, MirrorsRightHandedFilesIntoTheLeftHandedWorld) {
  // A quad facing +z in a right-handed file faces -z here, winding and normal alike.
  Expected<MeshData> r = ReadObj(
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
      "vn 0 0 1\nf 1/1/1 2/2/1 3/3/1 4/4/1\n",
      "quad.obj");
  ASSERT_TRUE(Succeeded(r));
  ASSERT_EQ(r->triangleCount(), 2u);
  // The four-cornered face is split into two triangles with six indices, but has only four
  // distinct position/texture/normal triples.
  EXPECT_EQ(r->vertices.size(), 4u) << "corners with the same indices share a vertex";
  const auto& v = r->vertices;
  const auto& i = r->indices;
  Vector3 face =
      Vector3::Cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
  EXPECT_LT(face.z, 0);
  EXPECT_EQ(v[0].normal, Vector3(0, 0, -1));
  // Texture coordinates are taken as written; only positions and normals are mirrored.
  EXPECT_EQ(v[2].uv, Vector2(1, 1));
}

TEST(ObjReaderTest, NegativeIndicesAndMissingNormalsGiveFlatFaces) {
  // Negative indices count back from the latest vertex, so -3 -2 -1 mean vertices 1, 2 and 3. With
  // no vn lines the normal comes from the triangle itself, which lies in z = 0; the check accepts
  // either sign.
  Expected<MeshData> r = ReadObj("o tri\nv 0 0 0\nv 0 1 0\nv 1 0 0\nf -3 -2 -1\n", "tri.obj");
  ASSERT_TRUE(Succeeded(r));
  ASSERT_EQ(r->triangleCount(), 1u);
  for (const Vertex& v : r->vertices)
    EXPECT_NEAR(std::fabs(v.normal.z), 1, 1e-5f);
}

TEST(ObjReaderTest, BadFilesNameTheLineAndTheProblem) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"v 0 0\n", "t.obj: line 1: 'v' needs three numbers"},
      {"v 0 0 0\nv 1 0 0\nf 1 2\n", "t.obj: line 3: a face needs at least three corners"},
      {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 4\n", "t.obj: line 4: bad vertex index in '4'"},
      {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1/5 2 3\n", "t.obj: line 4: bad texture index in '1/5'"},
      {"v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1//x 2 3\n", "t.obj: line 4: bad normal index in '1//x'"},
      {"# nothing\n", "t.obj: line 2: no faces"},
  };
  for (const auto& c : cases) {
    Expected<MeshData> r = ReadObj(c.text, "t.obj");
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message, c.error) << c.text;
  }
}

}  // namespace
}  // namespace sw::test
