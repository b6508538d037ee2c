#include "platform/backend/web/web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/input/input.h"

namespace sw {
namespace {

std::string selector;
AdOverlay* ads = nullptr;

Vector2 ScreenSize() {
  double width = 0, height = 0;
  emscripten_get_element_css_size(selector.c_str(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 FromTop(double x, double y) {
  return {static_cast<float>(x), ScreenSize().y - static_cast<float>(y)};
}

// Hands a press to the ad when it is the ad's: one that starts while the ad is up, or the rest
// of one the ad holds. Presses that began before the ad went up still end in the game.
bool ToAd(int pointer, bool starts, bool ends, Vector2 at) {
  Vector2 screen = ScreenSize();
  int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  if (starts) {
    if (!AdOverlay::TakesPresses()) return false;
    ads->Press(pointer, at.x, at.y, w, h);
    return true;
  }
  if (ads->pointer() != pointer) return false;
  if (ends) ads->Release(pointer, at.x, at.y, w, h);
  return true;
}

// Browser touch identifiers are small and reused; finger 0 is the mouse's.
int FingerId(long identifier) {
  return static_cast<int>(identifier % 1000) + 1;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  InputState& input = Input::state();
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    int id = FingerId(t.identifier);
    Vector2 at = FromTop(t.targetX, t.targetY);
    bool ends = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
    if (ToAd(id, type == EMSCRIPTEN_EVENT_TOUCHSTART, ends, at)) continue;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        input.TouchDown(id, at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        input.TouchMove(id, at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        input.TouchUp(id, at);
        break;
      default:
        input.TouchCancel(id);
        break;
    }
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  InputState& input = Input::state();
  Vector2 at = FromTop(e->targetX, e->targetY);
  if (type != EMSCRIPTEN_EVENT_MOUSEMOVE &&
      ToAd(0, type == EMSCRIPTEN_EVENT_MOUSEDOWN, type == EMSCRIPTEN_EVENT_MOUSEUP, at))
    return EM_TRUE;
  if (ads->pointer() == 0) return EM_TRUE;
  input.MouseMove(at);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.MouseButtonChange(MouseButton::Left, true);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) input.MouseButtonChange(MouseButton::Left, false);
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (e->repeat || std::string(e->key) != "Escape") return EM_FALSE;
  if (AdOverlay::TakesPresses()) {  // the ad's, down and up: its close control
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) AdOverlay::Back();
    return EM_TRUE;
  }
  Input::state().KeyChange(Key::Escape, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_TRUE;
}

// A hidden page, or one that lost focus, is in the background until it shows or has focus again.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  Input::state().Push(FocusEvent{!e->hidden});
  return EM_FALSE;
}
EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
  Input::state().Push(FocusEvent{type == EMSCRIPTEN_EVENT_FOCUS});
  return EM_FALSE;
}

}  // namespace

// The page's back gesture (popstate, see the page's script) presses and releases Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void stackway_back() {
  if (AdOverlay::Back()) return;
  Input::state().KeyChange(Key::Escape, true);
  Input::state().KeyChange(Key::Escape, false);
}

void ListenForInput(const std::string& canvasSelector, AdOverlay& overlay) {
  selector = canvasSelector;
  ads = &overlay;
  const char* target = selector.c_str();
  emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(target, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocus);
}

}  // namespace sw
