/*
 * Keeps one set of GL objects sized to the scene and rebuilds it when the size or the
 * multisampling asked for changes. A frame goes through Bind, the caller's drawing, then Present,
 * which resolves the samples if there are any and samples the texture onto framebuffer 0. Init
 * comes first, since Present needs its program and vertex array. Release empties the set for both
 * a rebuild and the destructor.
 */
#include "platform/backend/web/scene_target.h"

#include <algorithm>

namespace sw {
namespace {

// One triangle over the whole screen, its corners made from the vertex index.
constexpr const char* kStretchVertex = R"(
out vec2 uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kStretchFragment = R"(
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() {
  colour = texture(picture, uv);
}
)";

}  // namespace

SceneTarget::~SceneTarget() {
  Release();
  glDeleteVertexArrays(1, &emptyVao_);
}

bool SceneTarget::Init(std::string& error) {
  glGenVertexArrays(1, &emptyVao_);
  return stretch_.Build("stretch", kStretchVertex, kStretchFragment, error);
}

// GL ignores the name 0 when deleting, so this also works on a set never made or only partly made.
// The zeroed size makes the next Bind with a real size build anew.
void SceneTarget::Release() {
  glDeleteFramebuffers(1, &samples_);
  glDeleteFramebuffers(1, &resolved_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &picture_);
  samples_ = resolved_ = colour_ = depth_ = picture_ = 0;
  width_ = height_ = 0;
  multisampled_ = false;
}

GLuint SceneTarget::Bind(int width, int height, bool multisampled) {
  if (width != width_ || height != height_ || multisampled != multisampled_) {
    Release();
    width_ = width;
    height_ = height;
    multisampled_ = multisampled;
    glGenTextures(1, &picture_);
    glBindTexture(GL_TEXTURE_2D, picture_);
    // This storage is immutable, so a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    FilterClamped(GL_LINEAR);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    GLsizei samples = 0;
    if (multisampled) {
      // A multisampled picture is resolved only at its own size and format, into the texture.
      GLint most = 0;
      glGetIntegerv(GL_MAX_SAMPLES, &most);
      samples = std::min(4, most);
      glGenRenderbuffers(1, &colour_);
      glBindRenderbuffer(GL_RENDERBUFFER, colour_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
      glGenFramebuffers(1, &samples_);
      glBindFramebuffer(GL_FRAMEBUFFER, samples_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Zero samples gives plain storage, matching the texture. Depth must have as many samples as
    // the colour beside it, and it joins the framebuffer bound last: samples_ when multisampled,
    // else resolved_.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  GLuint target = multisampled_ ? samples_ : resolved_;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  return target;
}

void SceneTarget::Present(int width, int height) {
  if (multisampled_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Left off afterwards, as are blending and culling: later drawing must enable what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  stretch_.Use();
  stretch_.Set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glBindVertexArray(emptyVao_);
  // Vertices 0, 1, 2 land at (-1,-1), (3,-1), (-1,3), so the visible square gets uv 0 to 1.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace sw
