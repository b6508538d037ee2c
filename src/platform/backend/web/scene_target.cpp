#include "platform/backend/web/scene_target.h"

#include <algorithm>

namespace sw {

SceneTarget::~SceneTarget() {
  Release();
}

void SceneTarget::Release() {
  glDeleteFramebuffers(1, &samples_);
  glDeleteFramebuffers(1, &resolved_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteRenderbuffers(1, &picture_);
  samples_ = resolved_ = colour_ = depth_ = picture_ = 0;
  width_ = height_ = 0;
}

GLuint SceneTarget::Bind(int width, int height) {
  if (width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    GLsizei samples = std::min(4, most);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &samples_);
    glBindFramebuffer(GL_FRAMEBUFFER, samples_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // A multisampled picture is resolved only at its own size and format: then stretched
    // from this one.
    glGenRenderbuffers(1, &picture_);
    glBindRenderbuffer(GL_RENDERBUFFER, picture_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_);
  return samples_;
}

void SceneTarget::Present(int width, int height) {
  // Resolved into a picture of the same format first: the screen's has no alpha.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  GLenum filter = width == width_ && height == height_ ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sw
