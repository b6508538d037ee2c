// The browser side of the engine: a WebGL 2 context on the page's canvas, sized in device
// pixels (CSS size times devicePixelRatio), the shared GL scene renderer fed by the render
// system's draw list (drawn at the scene's own resolution, scene_resolution.h, and stretched onto
// the canvas), the interface over it at the full resolution (web_interface.h), and the page's
// touches, mouse and keys handed to the input room.
// A lost WebGL context (the phone reclaimed the GPU) draws nothing while the game plays on; once
// the browser gives it back, every program, texture, mesh and atlas is made again from the game's
// state and the next frame draws as before.
// Screen coordinates are CSS pixels, origin lower-left, as the input room expects.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/backend/gl/ad_overlay.h"
#include "platform/backend/web/scene_resolution.h"
#include "platform/render/render_output.h"

namespace sw {

class GlSceneRenderer;
class SceneTarget;
class WebInterface;

class WebBackend final : public RenderOutput {
 public:
  WebBackend();
  ~WebBackend() override;

  // Opens WebGL 2 on the canvas `selector` names ("#canvas"); false with `error` set when the
  // browser has no WebGL 2 or a program does not build.
  bool Open(const std::string& selector, std::string& error);

  // Matches the canvas's pixels to its CSS size and the device's pixel ratio; tells the input
  // room when the screen changed.
  void Resize();
  void Draw(const DrawList& list) override;

  int width() const { return width_; }    // framebuffer pixels
  int height() const { return height_; }  // framebuffer pixels
  float scale() const { return scale_; }  // framebuffer pixels per CSS pixel
  // The scene's pixels per CSS pixel in the last frame drawn.
  [[nodiscard]] float sceneScale() const { return sceneScale_; }

 private:
  bool OpenContext(std::string& error);
  // Makes everything drawn with the context (programs, framebuffers, the caches of meshes,
  // textures and the text's atlas); Release lets it all go.
  bool Create(std::string& error);
  void Release();
  static EM_BOOL OnContextLost(int type, const void* reserved, void* self);
  static EM_BOOL OnContextRestored(int type, const void* reserved, void* self);

  std::string selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  bool lost_ = false;
  std::unique_ptr<GlSceneRenderer> scene_;
  std::unique_ptr<SceneTarget> target_;
  std::unique_ptr<WebInterface> interface_;
  AdOverlay ads_;  // its state outlives a lost context
  SceneResolution resolution_;
  double lastFrame_ = 0;  // seconds
  int width_ = 0, height_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  float scale_ = 1, sceneScale_ = 1;
};

}  // namespace sw
