/*
 * Puts a frame on the page's canvas in three steps: the scene into its own framebuffer, that one
 * stretched over the canvas, then the interface on top at full resolution. Open makes the context
 * and what is drawn with it, and registers listeners last, so a failed Open leaves none behind.
 * The context callbacks and Draw share lost_: while it is set Draw makes no GL calls, and a
 * successful rebuild through Release and Create clears it.
 */
#include "platform/backend/web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/gl_scene_renderer.h"
#include "platform/backend/web/scene_target.h"
#include "platform/backend/web/web_input.h"
#include "platform/backend/web/web_interface.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"

namespace sw {

// Defined here, where the classes the header only declares are complete: destroying the unique_ptr
// members needs the full types.
WebBackend::WebBackend() = default;
WebBackend::~WebBackend() = default;

bool WebBackend::Open(const std::string& selector, std::string& error) {
  selector_ = selector;
  if (!OpenContext(error) || !Create(error)) return false;
  Input::state().MouseActsAsTouch(true);  // the mouse is finger 0, as on the desktop
  // ListenForInput keeps the address of ads_ and the callbacks below get `this`, so the backend
  // must stay alive and in place while the page can call them.
  ListenForInput(selector_, ads_);
  emscripten_set_webglcontextlost_callback(selector_.c_str(), this, false, OnContextLost);
  emscripten_set_webglcontextrestored_callback(selector_.c_str(), this, false, OnContextRestored);
  return true;
}

bool WebBackend::OpenContext(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  // The scene is smoothed in its own multisampled framebuffer (scene_target.h); the screen's
  // framebuffer takes it stretched, which a multisampled one cannot.
  attributes.antialias = false;
  attributes.depth = false;  // the scene has its own; the interface needs none
  context_ = emscripten_webgl_create_context(selector_.c_str(), &attributes);
  if (context_ <= 0) {
    error = "this browser has no WebGL 2";
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  Resize();
  return true;
}

bool WebBackend::Create(std::string& error) {
  scene_ = std::make_unique<GlSceneRenderer>();
  if (!scene_->Init(error)) return false;
  target_ = std::make_unique<SceneTarget>();
  if (!target_->Init(error)) return false;
  interface_ = std::make_unique<WebInterface>(ads_);
  return interface_->Init(error);
}

void WebBackend::Release() {
  interface_.reset();
  target_.reset();
  scene_.reset();
}

EM_BOOL WebBackend::OnContextLost(int, const void*, void* self) {
  auto& backend = *static_cast<WebBackend*>(self);
  backend.lost_ = true;
  Debug::Log("display: the WebGL context was lost; the game goes on undrawn until it is back");
  return true;  // the browser then offers it back
}

EM_BOOL WebBackend::OnContextRestored(int, const void*, void* self) {
  auto& backend = *static_cast<WebBackend*>(self);
  // Everything made with the context went with it: made again, as at the start. The context
  // itself is the same one, given back (a new handle would drop the canvas's event listeners).
  backend.Release();
  std::string error;
  // On failure lost_ stays set, which keeps Draw away from members that may be null or half set
  // up.
  if (!backend.Create(error)) {
    Debug::LogError("display: the WebGL context came back but could not be set up: " + error);
    return true;
  }
  backend.lost_ = false;
  Debug::Log("display: the WebGL context is back; drawing again");
  return true;
}

void WebBackend::Resize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  scale_ = static_cast<float>(emscripten_get_device_pixel_ratio());
  int width = static_cast<int>(std::lround(cssWidth * scale_));
  int height = static_cast<int>(std::lround(cssHeight * scale_));
  // Setting a canvas's size clears it even when the numbers are the same, so it is done on a
  // change alone. A CSS width of 411.4 at ratio 2.625 is 1079.925, so 1080 pixels, while the input
  // room is told 411.
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(selector_.c_str(), width_, height_);
  }
  int screenWidth = static_cast<int>(std::lround(cssWidth));
  int screenHeight = static_cast<int>(std::lround(cssHeight));
  if (screenWidth != screenWidth_ || screenHeight != screenHeight_) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    Input::state().ScreenSize(screenWidth_, screenHeight_);
  }
}

void WebBackend::Draw(const DrawList& list) {
  double now = emscripten_get_now() / 1000.0;
  // Timed even while the context is lost, so the first frame drawn afterwards does not count the
  // whole gap as one frame. The first call has no frame before it and reports nothing.
  if (lastFrame_ > 0) resolution_.Frame(now - lastFrame_);
  lastFrame_ = now;
  if (lost_) return;
  sceneScale_ = resolution_.Scale(scale_);
  float fraction = sceneScale_ / scale_;
  // With a canvas 1125 wide, scale_ 3 and a scene scale of 2, the scene is 750 wide. The clamp
  // keeps rounding from giving 0 and the scene from outgrowing the canvas.
  int sceneWidth = std::clamp(static_cast<int>(std::lround(width_ * fraction)), 1, width_);
  int sceneHeight = std::clamp(static_cast<int>(std::lround(height_ * fraction)), 1, height_);
  GLuint framebuffer = target_->Bind(sceneWidth, sceneHeight, resolution_.multisampled());
  scene_->Draw(list, sceneWidth, sceneHeight, framebuffer);
  target_->Present(width_, height_);
  interface_->Draw(width_, height_, scale_);
}

}  // namespace sw
