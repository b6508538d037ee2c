/*
 * Opens one WebGL 2 context and builds the scene renderer and the interface on it, then keeps the
 * canvas matched to the page. Open must succeed before Draw, which uses both objects without
 * checking them. Resize stores the sizes and the scale that Draw hands to each.
 */
#include "platform/backend/web/web_backend.h"

#include <emscripten/html5.h>

#include <cmath>

#include "platform/backend/gl/gl_scene_renderer.h"
#include "platform/backend/web/web_input.h"
#include "platform/backend/web/web_interface.h"
#include "platform/input/input.h"

namespace sw {

// Defined here, where GlSceneRenderer and WebInterface are complete types: the unique_ptr members
// need that to delete them.
WebBackend::WebBackend() = default;
WebBackend::~WebBackend() = default;

bool WebBackend::Open(const std::string& selector, std::string& error) {
  selector_ = selector;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;
  attributes.antialias = true;
  attributes.depth = true;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector_.c_str(), &attributes);
  if (context <= 0) {
    error = "this browser has no WebGL 2";
    return false;
  }
  // GL calls go to the current context, so this comes before either Init.
  emscripten_webgl_make_context_current(context);
  Input::state().MouseActsAsTouch(true);  // the mouse is finger 0, as on the desktop
  Resize();
  scene_ = std::make_unique<GlSceneRenderer>();
  if (!scene_->Init(error)) return false;
  interface_ = std::make_unique<WebInterface>();
  if (!interface_->Init(error)) return false;
  ListenForInput(selector_, interface_->ads());
  return true;
}

void WebBackend::Resize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  scale_ = static_cast<float>(emscripten_get_device_pixel_ratio());
  int width = static_cast<int>(std::lround(cssWidth * scale_));
  int height = static_cast<int>(std::lround(cssHeight * scale_));
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // Setting a canvas's size clears it even when the numbers are the same, hence the check. A 390
    // pixel wide canvas at ratio 2 becomes 780.
    emscripten_set_canvas_element_size(selector_.c_str(), width_, height_);
  }
  // Compared apart from the framebuffer: a ratio going from 1 to 2 doubles width_ but leaves the
  // input's screen size alone.
  int screenWidth = static_cast<int>(std::lround(cssWidth));
  int screenHeight = static_cast<int>(std::lround(cssHeight));
  if (screenWidth != screenWidth_ || screenHeight != screenHeight_) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    Input::state().ScreenSize(screenWidth_, screenHeight_);
  }
}

void WebBackend::Draw(const DrawList& list) {
  scene_->Draw(list, width_, height_);
  interface_->Draw(width_, height_, scale_);
}

}  // namespace sw
