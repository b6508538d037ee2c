/*
 * Paints the interface over the scene and puts the ads and the text entry in the path of the
 * window's events. Attach opens the fonts, builds the painter on their atlas, then registers this
 * object with the backend as overlay and event filter. From then on each Draw is one painter batch
 * between Begin and End, in which later layers cover earlier ones.
 */
#include "platform/backend/sdl/desktop_ui.h"

#include <SDL.h>

#include <chrono>

#include "platform/backend/gl/ad_overlay.h"
#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/interface_painter.h"
#include "platform/backend/gl/joystick_look.h"
#include "platform/backend/sdl/ad_events.h"
#include "platform/backend/sdl/font_cache.h"
#include "platform/backend/sdl/text_entry.h"
#include "platform/backend/sdl/text_painter.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/application.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_draw_list.h"

namespace sw {

// The order of the members matters: text is built on fonts and painter, and interface on painter
// and text, so each must come after what it refers to. Destruction runs the other way round.
struct DesktopUi::Parts {
  FontCache fonts;
  GlUiPainter painter;
  TextPainter text{fonts, painter};
  InterfacePainter interface { painter, text };
  AdOverlay ads;
  TextEntry entry;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

DesktopUi::DesktopUi() : parts_(std::make_unique<Parts>()) {}
DesktopUi::~DesktopUi() = default;

// The backend keeps a plain pointer to this object and a filter that captures it, so it must stay
// alive as long as the backend draws or pumps events.
Expected<> DesktopUi::Attach(DesktopBackend& backend) {
  // A font problem is only logged, since the cache creates its atlas either way and the painter's
  // Init below needs that atlas.
  if (Expected<> fonts = parts_->fonts.Open(); !fonts) Debug::LogError(fonts.error().message);
  // The GL painter is the web backend's too, which keeps the string out parameter for now.
  std::string glProblem;
  if (!parts_->painter.Init(parts_->fonts.atlas(), glProblem)) return Fail(glProblem);
  backend.AddOverlay(this);
  // The ad is asked first, and the || stops there when it takes the event, so nothing is typed
  // into a name field behind it.
  backend.AddEventFilter([this](const SDL_Event& e) {
    const InputState& screen = Input::state();
    return TakeAdEvent(parts_->ads, e, screen.screenWidth(), screen.screenHeight()) ||
           parts_->entry.Take(e);
  });
  sdk::AdScreen::WaitForPlayerClose(true);
  Application::UseUrlOpener("xdg-open");
  return {};
}

void DesktopUi::Draw(int width, int height, float scale) {
  Parts& p = *parts_;
  // Back from framebuffer pixels to screen coordinates: 1080 pixels at scale 2 are 540 wide.
  float screenWidth = static_cast<float>(width) / scale;
  float screenHeight = static_cast<float>(height) / scale;
  p.entry.Sync(static_cast<int>(screenHeight));
  // This may start the atlas over, so it has to come before the frame asks for its first glyph.
  p.fonts.BeginFrame();
  p.painter.Begin(width, height);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - p.start).count();
  p.interface.Paint(BuildUiDrawList(), scale, seconds);
  if (Joystick* stick = Joystick::instance()) PaintJoystick(*stick, scale, p.painter);
  p.ads.Paint(p.painter, p.text, screenWidth, screenHeight, scale);
  p.painter.End();
}

int DesktopUi::lastDrawCalls() const {
  return parts_->painter.drawCalls();
}

}  // namespace sw
