// GPU copies of meshes and textures, made on first use and kept by identity (meshKey, texture
// instance id). A texture is uploaded again when its revision changes.
#pragma once

#include "platform/backend/gl/gl_api.h"

#include <cstdint>
#include <unordered_map>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace sw {

struct GlMesh {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  GLsizei indexCount = 0;
};

class GlResources {
 public:
  GlResources() = default;
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;
  ~GlResources();

  // The mesh's vertex array: positions at 0, normals at 1, uvs at 2; the caller points the
  // instance attributes at its own buffer while the array is bound.
  const GlMesh& Mesh(uint64_t key, const MeshData& data);
  GLuint TextureId(Texture& texture);

 private:
  struct GlTexture {
    GLuint id = 0;
    uint32_t revision = 0;
  };
  std::unordered_map<uint64_t, GlMesh> meshes_;
  std::unordered_map<uint64_t, GlTexture> textures_;
};

}  // namespace sw
