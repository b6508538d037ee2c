// A mesh asset (content/assets/<name>.json, type "Mesh"): a model read from an OBJ file in the
// content folder, or built from placed primitive parts (simple car bodies), or both.
//   {"type": "Mesh", "obj": "models/car.obj"}
//   {"type": "Mesh", "parts": [{"kind": "Box", "position": [0, 0.4, 0], "scale": [1.6, 0.6, 3]}]}
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/math/quaternion.h"
#include "platform/render/mesh.h"

namespace sw {

template <>
struct EnumNames<MeshKind> {
  static constexpr std::pair<const char*, MeshKind> values[] = {
      {"Box", MeshKind::Box},           {"Capsule", MeshKind::Capsule},
      {"Cylinder", MeshKind::Cylinder}, {"Sphere", MeshKind::Sphere},
      {"Plane", MeshKind::Plane},       {"Quad", MeshKind::Quad},
      {"Custom", MeshKind::Custom}};
};

struct MeshPart {
  MeshKind kind = MeshKind::Box;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};

  template <class Info>
  static void Describe(Info& t) {
    t.Field("kind", &MeshPart::kind);
    t.Field("position", &MeshPart::position);
    t.Field("rotation", &MeshPart::rotation);
    t.Field("scale", &MeshPart::scale);
  }
};

class Mesh final : public Asset {
 public:
  [[nodiscard]] const MeshData& data() const { return data_; }
  void data(MeshData d) { data_ = std::move(d); }
  [[nodiscard]] float boundingRadius() const { return radius_; }  // around the mesh origin

  // Builds the triangles from the fields; throws LoadError naming the asset and what failed.
  void Build();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("obj", &Mesh::obj_);
    t.Field("parts", &Mesh::parts_);
  }

 private:
  std::string obj_;
  std::vector<MeshPart> parts_;
  MeshData data_;
  float radius_ = 0;
};

// Registers the loader that builds meshes as they are loaded, so bad models fail at load.
void RegisterMeshLoader();

}  // namespace sw
