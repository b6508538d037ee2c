// The browser side of the engine: a WebGL 2 context on the page's canvas, sized in device
// pixels (CSS size times devicePixelRatio), the shared GL scene renderer fed by the render
// system's draw list, the interface over it (web_interface.h), and the page's touches, mouse
// and keys handed to the input room.
// Screen coordinates are CSS pixels, origin lower-left, as the input room expects.
#pragma once

#include <memory>
#include <string>

#include "platform/render/render_output.h"

namespace sw {

class GlSceneRenderer;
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

 private:
  std::string selector_;
  std::unique_ptr<GlSceneRenderer> scene_;
  std::unique_ptr<WebInterface> interface_;
  int width_ = 0, height_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  float scale_ = 1;
};

}  // namespace sw
