// The desktop window: portrait and phone-like by default, resizable, high-DPI aware, with an
// OpenGL 3.3 core context. Presents at 60 frames per second: by vsync where the display
// offers it, else by sleeping out the rest of the frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/engine/expected.h"

namespace sw {

struct WindowOptions {
  std::string title = "Stackway";
  int width = 540, height = 960;
  bool fullscreen = false;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Fails naming what could not be had: SDL's video, the window or the GL context.
  Expected<> Open(const WindowOptions& options);
  void Present();

  // Size in pixels of what GL draws into (larger than the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  // Size in screen coordinates, what mouse events are measured in.
  void WindowSize(int& width, int& height) const;
  [[nodiscard]] bool vsync() const { return vsync_; }
  [[nodiscard]] SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  uint64_t lastPresent_ = 0;
};

}  // namespace sw
