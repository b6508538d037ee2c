#include "platform/backend/sdl/message_box.h"

#include <SDL.h>

namespace sw {
namespace {

// SDL's own box draws each line as it comes: long ones are broken at spaces.
std::string Wrapped(const std::string& text, std::size_t columns = 64) {
  std::string out;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n') lineStart = out.size();
    if (text[i] == ' ' && out.size() - lineStart > columns) {
      out.back() = '\n';
      lineStart = out.size();
    }
  }
  return out;
}

}  // namespace

bool ShowErrorMessage(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(),
                                  nullptr) == 0;
}

}  // namespace sw
