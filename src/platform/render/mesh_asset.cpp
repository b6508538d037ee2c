/*
 * Builds a mesh asset's triangles as it loads: the OBJ model first, then the primitive parts
 * appended to it, then the bounding radius. The loader names the asset before calling Build, whose
 * error messages use that name.
 */
#include "platform/render/mesh_asset.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "platform/engine/load_context.h"
#include "platform/engine/scene_loader.h"
#include "platform/render/obj_reader.h"

namespace sw {

void Mesh::Build() {
  std::string label = "assets/" + name() + ".json";
  // Starting empty keeps a second Build from adding the parts to the old triangles.
  data_ = {};
  if (!obj_.empty()) {
    if (obj_.find("..") != std::string::npos || obj_.front() == '/')
      throw LoadError(
          fmt::format("{}: obj '{}' must name a file inside the content folder", label, obj_));
    std::ifstream in(Resources::ContentPath(obj_), std::ios::binary);
    if (!in) throw LoadError(fmt::format("{}: obj '{}': no such file", label, obj_));
    std::stringstream text;
    text << in.rdbuf();
    Expected<MeshData> obj = ReadObj(text.str(), obj_);
    if (!obj) throw LoadError(label + ": " + obj.error().message);
    data_ = std::move(*obj);
  }
  for (size_t i = 0; i < parts_.size(); ++i) {
    const MeshPart& p = parts_[i];
    // A Custom part would add nothing, since its primitive mesh is empty.
    if (p.kind == MeshKind::Custom)
      throw LoadError(fmt::format("{}: parts[{}]: a part is a built-in shape", label, i));
    data_.Append(PrimitiveMesh(p.kind), Matrix4::TRS(p.position, p.rotation, p.scale));
  }
  if (data_.indices.empty()) throw LoadError(label + ": a mesh needs an 'obj' file or 'parts'");
  // Measured from the mesh origin, not from its centre: a farthest vertex at (3, 0, 4) gives 5.
  radius_ = 0;
  for (const Vertex& v : data_.vertices)
    radius_ = std::max(radius_, v.position.magnitude());
}

void RegisterMeshLoader() {
  Resources::RegisterLoader(typeid(Mesh), [](const std::string& name) {
    std::unique_ptr<Asset> asset = SceneLoader::BuildAsset(name);
    auto* mesh = dynamic_cast<Mesh*>(asset.get());
    if (!mesh) throw LoadError("assets/" + name + ".json: is not a Mesh");
    mesh->name(name);
    mesh->Build();
    return asset;
  });
}

}  // namespace sw
