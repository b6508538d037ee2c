/*
 * Owns the SDL window and its GL context from Open to the destructor. Open starts video, creates
 * the window, then the context, and sets up frame pacing; Present and the size queries need it to
 * have succeeded. Present swaps the buffers and, without vsync, uses the time of the previous
 * present to decide how long to sleep.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

namespace sw {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The GL attributes are global to SDL and read when the window is created, so they are set first,
// and the multisample ones are written as 0 too, to clear what an earlier attempt left.
SDL_Window* CreateWindow(const WindowOptions& options, bool multisample) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.width, options.height, flags);
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // Video is stopped only if Open got as far as a window; on earlier failures Open has already
  // balanced its own start.
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Expected<> SdlWindow::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Fail(fmt::format("cannot start video: {}", SDL_GetError()));
  // Smooth edges where the display offers multisampling; plain where it does not.
  window_ = CreateWindow(options, true);
  if (!window_) window_ = CreateWindow(options, false);
  if (!window_) {
    // Copied before the shutdown, which could replace SDL's error text.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Fail(fmt::format("cannot open a window: {}", why));
  }
  context_ = SDL_GL_CreateContext(window_);
  // Creating the context also makes it current, which epoxy needs to read the version; 33 stands
  // for 3.3. On failure the window stays for the destructor to clean up.
  if (!context_ || epoxy_gl_version() < 33)
    return Fail(fmt::format("cannot get an OpenGL 3.3 core context: {}", SDL_GetError()));
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  lastPresent_ = SDL_GetPerformanceCounter();
  return {};
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(window_);
  if (!vsync_) {
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    // If 10 ms have passed, 6.67 remain and the cast sleeps for 6.
    if (elapsed < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - elapsed) * 1000));
  }
  // Taken after the sleep, so the next frame is timed from here.
  lastPresent_ = SDL_GetPerformanceCounter();
}

void SdlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace sw
