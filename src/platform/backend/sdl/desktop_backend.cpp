/*
 * Runs the desktop side of a frame, joining the window, the GL scene renderer and the input room.
 * Open has to succeed before drawing, pumping or presenting, because those calls use window_ and
 * scene_ unchecked. PumpEvents offers each event to the filters, then to the input room if nobody
 * took it, then to the listeners. F12 only sets a flag there; the next Draw acts on it.
 */
#include "platform/backend/sdl/desktop_backend.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/backend/gl/gl_scene_renderer.h"
#include "platform/backend/sdl/gl_capture.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"

namespace sw {

DesktopBackend::DesktopBackend() = default;
DesktopBackend::~DesktopBackend() {
  scene_.reset();  // GL objects go before their context
  window_.reset();
}

// The renderer comes last because its GL objects need the window's context. After a failure,
// whatever was already built stays until the destructor frees it.
Expected<> DesktopBackend::Open(const DesktopOptions& options) {
  options_ = options;
  window_ = std::make_unique<SdlWindow>();
  WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  w.fullscreen = options.fullscreen;
  if (Expected<> opened = window_->Open(w); !opened) return opened;
  int width, height;
  window_->WindowSize(width, height);
  // Window size rather than drawable size, because SDL reports the mouse in window coordinates; on
  // a high-DPI screen the two differ.
  Input::state().ScreenSize(width, height);
  Input::state().MouseActsAsTouch(true);
  scene_ = std::make_unique<GlSceneRenderer>();
  // The GL renderer is the web backend's too, which keeps the string out parameter for now.
  std::string error;
  if (!scene_->Init(error)) return Fail(error);
  return {};
}

void DesktopBackend::Draw(const DrawList& list) {
  int width, height;
  window_->DrawableSize(width, height);
  scene_->Draw(list, width, height);
  int windowWidth, windowHeight;
  window_->WindowSize(windowWidth, windowHeight);
  // Taken from the widths alone: a 1080-pixel framebuffer behind a 540-wide window gives 2. A zero
  // width falls back to 1 instead of dividing by zero.
  float scale = windowWidth > 0 ? static_cast<float>(width) / windowWidth : 1;
  for (OverlayPass* pass : overlays_)
    pass->Draw(width, height, scale);
  // Scene and overlays are both in the back buffer by now, and Present has not yet swapped it
  // away. Clearing the flag first means a failed save is logged once, not retried every frame.
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    std::string path = TimestampedScreenshotPath();
    Expected<> saved = SaveScreenshot(path);
    Debug::Log(saved ? "Screenshot saved: " + path : "Screenshot failed: " + saved.error().message);
  }
}

void DesktopBackend::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 && !event.key.repeat)
      screenshotRequested_ = true;  // taken after the next frame is drawn
    // With focus following off, a focus change starts out as taken: the input room misses it, but
    // filters and listeners still see it.
    bool taken = !followFocus_ && IsFocusChange(event);
    // The call stands left of the || so that each filter sees the event even after an earlier one
    // took it. Swapped, the short circuit would skip the later filters.
    for (auto& filter : filters_)
      taken = filter(event) || taken;
    if (!taken) {
      int width, height;
      window_->WindowSize(width, height);
      ForwardToInput(event, height);
    }
    for (auto& listener : listeners_)
      listener(event);
  }
}

void DesktopBackend::Present() {
  window_->Present();
}

Expected<> DesktopBackend::SaveScreenshot(const std::string& path) {
  int width, height;
  DrawableSize(width, height);
  std::error_code ignored;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, so there is nothing to create. An error here is dropped, as
  // the result that counts is WritePng's.
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  return WritePng(path, ReadBackBuffer(width, height));
}

std::string DesktopBackend::TimestampedScreenshotPath() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // to_time_t keeps whole seconds, so the milliseconds are worked out apart; they tell two shots
  // in one second from each other. A shot at 12:05:09.042 ends in -120509-042.png.
  auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char name[64];
  std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S", &local);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%03d.png", static_cast<int>(millis));
  return (std::filesystem::path(options_.dataDir) / (std::string(name) + suffix)).string();
}

void DesktopBackend::DrawableSize(int& width, int& height) const {
  window_->DrawableSize(width, height);
}

int DesktopBackend::lastDrawCalls() const {
  return scene_ ? scene_->lastDrawCalls() : 0;
}
bool DesktopBackend::vsync() const {
  return window_ && window_->vsync();
}

}  // namespace sw
