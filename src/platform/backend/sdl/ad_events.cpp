#include "platform/backend/sdl/ad_events.h"

namespace sw {

bool TakeAdEvent(AdOverlay& ads, const SDL_Event& e, int windowWidth, int windowHeight) {
  auto flipY = [&](float y) { return static_cast<float>(windowHeight) - y; };
  bool showing = AdOverlay::TakesPresses();
  // Presses that began before the ad went up still end in the game, so it sees them lift.
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || !showing) return false;
      if (e.button.button == SDL_BUTTON_LEFT && !ads.pointer())
        ads.Press(0, static_cast<float>(e.button.x), flipY(static_cast<float>(e.button.y)),
                  windowWidth, windowHeight);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      if (e.button.button != SDL_BUTTON_LEFT) return showing;
      if (ads.pointer() != 0) return false;
      ads.Release(0, static_cast<float>(e.button.x), flipY(static_cast<float>(e.button.y)),
                  windowWidth, windowHeight);
      return true;
    case SDL_MOUSEMOTION:
      return e.motion.which != SDL_TOUCH_MOUSEID && ads.pointer() == 0;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
      float x = e.tfinger.x * static_cast<float>(windowWidth);
      float y = flipY(e.tfinger.y * static_cast<float>(windowHeight));
      if (e.type == SDL_FINGERDOWN) {
        if (!showing) return false;
        if (!ads.pointer()) ads.Press(id, x, y, windowWidth, windowHeight);
        return true;
      }
      if (ads.pointer() != id) return false;
      if (e.type == SDL_FINGERUP) ads.Release(id, x, y, windowWidth, windowHeight);
      return true;
    }
    case SDL_KEYDOWN:
      // The back key works the close control, as it does over an ad on a phone.
      if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) AdOverlay::Back();
      return showing;
    default:
      return false;
  }
}

}  // namespace sw
