/*
 * Uploads meshes and textures to OpenGL when first asked for and hands back the kept objects
 * afterwards. A mesh is found by its key alone, while a texture is also checked by revision and
 * refilled under the same id. Entries stay until the destructor, which needs the OpenGL context to
 * be current still.
 */
#include "platform/backend/gl/gl_resources.h"

#include "platform/backend/gl/gl_program.h"

#include <cstddef>

namespace sw {

GlResources::~GlResources() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
  for (auto& [key, t] : textures_)
    glDeleteTextures(1, &t.id);
}

const GlMesh& GlResources::Mesh(uint64_t key, const MeshData& data) {
  auto found = meshes_.find(key);
  // A hit ignores `data`, so changed vertices need a new key.
  if (found != meshes_.end()) return found->second;
  GlMesh m;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.indexBuffer);
  // The vertex array records this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  auto attribute = [](GLuint location, GLint size, size_t offset) {
    FloatAttribute(location, size, sizeof(Vertex), offset);
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  glBindVertexArray(0);
  // References into an unordered_map survive later insertions, so the caller's mesh stays valid.
  return meshes_.emplace(key, m).first->second;
}

GLuint GlResources::TextureId(Texture& texture) {
  GlTexture& t = textures_[texture.instanceId()];
  const auto& pixels = texture.pixels();  // generates on first use, so read the revision after
  if (t.id && t.revision == texture.revision()) return t.id;
  if (!t.id) glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.data());
  GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  FilterClamped(filter);
  t.revision = texture.revision();
  return t.id;
}

}  // namespace sw
