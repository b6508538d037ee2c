// The desktop side of the engine: the window, the GL scene renderer fed by the render system's
// draw list, screenshots (F12, or on request), and the window's events handed to the input
// room (and to any listener that wants them raw).
// This header keeps SDL and GL out of its includers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/expected.h"
#include "platform/render/render_output.h"

union SDL_Event;

namespace sw {

class SdlWindow;
class GlSceneRenderer;

struct DesktopOptions {
  int width = 540, height = 960;  // window size in screen coordinates
  bool fullscreen = false;
  std::string dataDir = ".";  // where F12 screenshots go
};

// Drawn after the scene, into the same frame: screen-space UI and ad overlays plug in here.
class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  // `width` x `height` is the framebuffer in pixels; `scale` is pixels per screen coordinate.
  virtual void Draw(int width, int height, float scale) = 0;
};

class DesktopBackend final : public RenderOutput {
 public:
  DesktopBackend();
  ~DesktopBackend() override;

  // Fails naming what could not be had: SDL's video, the window, the GL context or program.
  Expected<> Open(const DesktopOptions& options);

  // RenderOutput: draws the frame into the back buffer (shown at the next Present).
  void Draw(const DrawList& list) override;

  // Handles window events (quit, F12), feeds the input room what no filter takes, and hands
  // every event to the listeners.
  void PumpEvents();
  void Present();
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  // Saves what the last Draw produced.
  Expected<> SaveScreenshot(const std::string& path);
  // The file F12 writes: <dataDir>/screenshot-YYYYMMDD-HHMMSS-mmm.png.
  [[nodiscard]] std::string TimestampedScreenshotPath() const;

  void AddOverlay(OverlayPass* pass) { overlays_.push_back(pass); }
  void AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
  }
  // A filter that returns true keeps the event from the input room (an ad over the game, typing
  // into a name field); listeners still see it.
  void AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
    filters_.push_back(std::move(filter));
  }
  // Whether the window's focus loss, minimising and hiding reach the game (they do at first). A
  // scripted run turns this off: its frames must not hang on which window of the display has
  // the focus.
  void followFocus(bool follow) { followFocus_ = follow; }
  // What GL draws into, in pixels (more than the window's size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  [[nodiscard]] int lastDrawCalls() const;
  [[nodiscard]] bool vsync() const;

 private:
  DesktopOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlSceneRenderer> scene_;
  std::vector<OverlayPass*> overlays_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::vector<std::function<bool(const SDL_Event&)>> filters_;
  bool quitRequested_ = false;
  bool followFocus_ = true;
  bool screenshotRequested_ = false;
};

}  // namespace sw
