// Reads Wavefront OBJ text (v, vt, vn, f; polygons are fanned into triangles) into a mesh.
// OBJ files are right-handed, so z is mirrored and the winding reversed on the way in.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/expected.h"
#include "platform/render/mesh.h"

namespace sw {

// The mesh, or a failure "<source>: line N: <what is wrong>".
[[nodiscard]] Expected<MeshData> ReadObj(std::string_view text, std::string_view sourceName);

}  // namespace sw
