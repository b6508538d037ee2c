// The OpenGL the shared passes draw with: desktop OpenGL 3.3 core through epoxy, or WebGL 2
// (OpenGL ES 3.0) on the web. The passes keep to what both have; the shaders are the same
// sources under the header each needs.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace sw {

// Goes before every shader source: the language version, and on ES the precisions it has no
// default for.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
#endif

// Gives the bound 2D texture `filter` both ways and clamps its sampling at the edges.
inline void FilterClamped(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace sw
