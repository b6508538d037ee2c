// renderpreview: loads a scene and draws it with the desktop backend, then writes a PNG, so the
// look can be checked by eye and by a smoke test. By default it shows its own demo scene (a
// platform with bricks of the four colours, a bridge, two cars, an aura and confetti).
//   renderpreview [--content-dir DIR] [--scene NAME] [--sky MATERIAL] [--frames N]
//                 [--screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/desktop_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"

int main(int argc, char** argv) {
  std::string contentDir = RENDERPREVIEW_DEMO_DIR, scene = "Demo", sky = "Sky";
  std::string screenshot = "renderpreview.png";
  int frames = 30;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--content-dir")
      contentDir = value;
    else if (flag == "--scene")
      scene = value;
    else if (flag == "--sky")
      sky = value;
    else if (flag == "--frames")
      frames = std::atoi(value.c_str());
    else if (flag == "--screenshot")
      screenshot = value;
    else {
      std::fprintf(stderr, "renderpreview: unknown flag %s\n", flag.c_str());
      return 2;
    }
  }
  sw::RegisterRenderTypes();
  sw::EngineOptions options;
  options.contentDir = contentDir;
  sw::Engine engine(options);
  engine.Install<sw::InputSystem>();  // brings the window size to Screen
  auto& render = engine.Install<sw::RenderSystem>();
  sw::DesktopBackend backend;
  sw::DesktopOptions desktop;
  if (sw::Expected<> opened = backend.Open(desktop); !opened) {
    std::fprintf(stderr, "renderpreview: %s\n", opened.error().message.c_str());
    return 1;
  }
  sw::Input::state().ScreenSize(desktop.width, desktop.height);
  render.output(&backend);
  if (!engine.LoadSceneNow(scene)) return 1;
  sw::RenderSettings::skybox(sw::Resources::Load<sw::Material>(sky));
  for (int f = 0; f < frames && !backend.quitRequested(); ++f) {
    backend.PumpEvents();
    engine.Frame();
    if (f + 1 == frames) {
      if (sw::Expected<> saved = backend.SaveScreenshot(screenshot); !saved) {
        std::fprintf(stderr, "renderpreview: %s\n", saved.error().message.c_str());
        return 1;
      }
      std::printf("%d draw calls (list %d), %d instances, wrote %s\n", backend.lastDrawCalls(),
                  render.lastDrawCalls(), render.lastInstanceCount(), screenshot.c_str());
    }
    backend.Present();
  }
  return 0;
}
