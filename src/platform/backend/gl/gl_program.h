// A linked GLSL program and its uniforms, looked up by name once.
#pragma once

#include "platform/backend/gl/gl_api.h"

#include <cstddef>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/matrix4.h"

namespace sw {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; on failure returns false and `error` names the stage and the log.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
             std::string& error);
  void Use() const { glUseProgram(id_); }

  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  void Set(const char* name, const Matrix4& m) const;
  void Set(const char* name, Vector3 v) const;
  void Set(const char* name, Color c) const;  // as a vec3 (alpha is not used by uniforms)
  void Set(const char* name, float f) const;
  void Set(const char* name, int i) const;

 private:
  GLuint id_ = 0;
};

// Points vertex attribute `location` at `size` floats, `offset` bytes into each `stride`-byte
// record of the bound array buffer.
inline void FloatAttribute(GLuint location, GLint size, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

}  // namespace sw
