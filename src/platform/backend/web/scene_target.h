// The framebuffer the scene is drawn into when it is drawn at fewer pixels than the screen: a
// multisampled colour and depth pair of the scene's size, resolved and stretched onto the
// screen's framebuffer, over which the interface is then drawn at the screen's full resolution.
#pragma once

#include "platform/backend/gl/gl_api.h"

namespace sw {

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // Needs the WebGL context. Binds the framebuffer to draw a `width` x `height` scene into,
  // (re)made at that size when it changed.
  [[nodiscard]] GLuint Bind(int width, int height);
  // Puts the drawn scene on the screen's framebuffer (`width` x `height`, smoothly stretched)
  // and leaves that one bound.
  void Present(int width, int height);

 private:
  void Release();

  int width_ = 0, height_ = 0;
  GLuint samples_ = 0, resolved_ = 0;            // framebuffers
  GLuint colour_ = 0, depth_ = 0, picture_ = 0;  // renderbuffers
};

}  // namespace sw
