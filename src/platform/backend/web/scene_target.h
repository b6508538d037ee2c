// The framebuffer the scene is drawn into, at fewer pixels than the screen where it says so: a
// colour and depth pair of the scene's size (4x multisampled where asked), resolved into a texture
// that one triangle stretches over the screen's framebuffer, over which the interface is then drawn
// at the screen's full resolution. (A software rasteriser stretches far faster by drawing than by
// glBlitFramebuffer.)
#pragma once

#include <string>

#include "platform/backend/gl/gl_api.h"
#include "platform/backend/gl/gl_program.h"

namespace sw {

class SceneTarget {
 public:
  SceneTarget() = default;
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget();

  // Needs the WebGL context; false with `error` set if the program does not build.
  bool Init(std::string& error);
  // Needs Init. Binds the framebuffer to draw a `width` x `height` scene into, multisampled or
  // not, (re)made when either changed.
  [[nodiscard]] GLuint Bind(int width, int height, bool multisampled);
  // Puts the drawn scene on the screen's framebuffer (`width` x `height`, smoothly stretched)
  // and leaves that one bound.
  void Present(int width, int height);

 private:
  void Release();

  GlProgram stretch_;
  GLuint emptyVao_ = 0;
  int width_ = 0, height_ = 0;
  bool multisampled_ = false;
  GLuint samples_ = 0, resolved_ = 0;  // framebuffers
  GLuint colour_ = 0, depth_ = 0;      // renderbuffers
  GLuint picture_ = 0;                 // the resolved texture
};

}  // namespace sw
