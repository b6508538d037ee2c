#include "platform/backend/sdl/text_entry.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"

namespace sw {
namespace {

// The clipboard's first line: the field holds one line.
std::string ClipboardLine() {
  char* text = SDL_GetClipboardText();
  std::string line = text ? text : "";
  SDL_free(text);
  return line.substr(0, line.find_first_of("\r\n"));
}

}  // namespace

void TextEntry::Sync(int windowHeight) {
  InputField* field = InputField::focused();
  bool wanted = field != nullptr;
  if (!started_) {
    started_ = true;
    SDL_StopTextInput();
  }
  if (wanted && !active_) {
    if (const RectTransform* rect = field->GetComponent<RectTransform>()) {
      UiRect r = rect->screenRect();
      SDL_Rect area{static_cast<int>(r.x),
                    windowHeight - static_cast<int>(std::lround(r.y + r.height)),
                    static_cast<int>(r.width), static_cast<int>(r.height)};
      SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
  } else if (!wanted && active_) {
    SDL_StopTextInput();
  }
  active_ = wanted;
}

bool TextEntry::Take(const SDL_Event& e) {
  if (!InputField::focused()) return false;
  switch (e.type) {
    case SDL_TEXTINPUT:
      Input::state().Push(TextEvent{TextEvent::Kind::Type, e.text.text});
      return true;
    case SDL_TEXTEDITING:
      return true;
    case SDL_KEYDOWN: {
      SDL_Keycode key = e.key.keysym.sym;
      bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
      // Through the input room, so a recording of the run holds the typing too.
      if (key == SDLK_BACKSPACE) Input::state().Push(TextEvent{TextEvent::Kind::Backspace, {}});
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)
        Input::state().Push(TextEvent{TextEvent::Kind::Submit, {}});
      if ((ctrl && key == SDLK_v) || (key == SDLK_INSERT && (e.key.keysym.mod & KMOD_SHIFT)))
        Input::state().Push(TextEvent{TextEvent::Kind::Type, ClipboardLine()});
      return true;
    }
    default:
      // Key releases pass, so a key held before the field took the focus is seen to lift.
      return false;
  }
}

}  // namespace sw
