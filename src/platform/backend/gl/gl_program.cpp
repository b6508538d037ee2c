/*
 * Compiles a vertex and a fragment shader, links them into a program the object owns and sets its
 * uniforms by name. The setters act on the program in use, so Build has to succeed and Use has to
 * be called before them.
 */
#include "platform/backend/gl/gl_program.h"

#include <vector>

namespace sw {
namespace {

GLuint Compile(GLenum stage, const char* source, const char* name, std::string& error) {
  GLuint shader = glCreateShader(stage);
  // GL joins the strings in order, and the header leads because the version directive must come
  // before other code.
  const char* parts[] = {kGlslHeader, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
  std::vector<char> log(static_cast<size_t>(length) + 1);
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
          " shader: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion here and goes away together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  error = std::string(name) + " program: " + log;
  glDeleteProgram(id_);
  // Zero keeps the destructor from deleting the same program again.
  id_ = 0;
  return false;
}

void GlProgram::Set(const char* name, const Matrix4& m) const {
  // GL_FALSE means the sixteen floats are read column by column.
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, m.m.data());
}
void GlProgram::Set(const char* name, Vector3 v) const {
  glUniform3f(Uniform(name), v.x, v.y, v.z);
}
void GlProgram::Set(const char* name, Color c) const {
  glUniform3f(Uniform(name), c.r, c.g, c.b);
}
void GlProgram::Set(const char* name, float f) const {
  glUniform1f(Uniform(name), f);
}
void GlProgram::Set(const char* name, int i) const {
  glUniform1i(Uniform(name), i);
}

}  // namespace sw
