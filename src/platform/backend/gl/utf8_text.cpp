#include "platform/backend/gl/utf8_text.h"

namespace sw {
namespace {

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decodes the sequence at `s[i]`, advancing `i` past it; a bad sequence yields U+FFFD and
// consumes only its lead byte, so the bytes after it still decode.
char32_t DecodeOne(std::string_view s, size_t& i) {
  auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t value;
  char32_t smallest;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, smallest = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  size_t at = i;
  for (int k = 0; k < extra; ++k, ++at) {
    if (at >= s.size() || !IsContinuation(static_cast<unsigned char>(s[at])))
      return kReplacementCharacter;
    value = (value << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return kReplacementCharacter;
  i = at;
  return value;
}

}  // namespace

std::u32string DecodeForDisplay(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = DecodeOne(utf8, i);
    if (c == '\r') {
      if (i < utf8.size() && utf8[i] == '\n') continue;  // "\r\n" is one line end
      c = '\n';
    }
    if (c == '\t') c = ' ';
    bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (control && c != '\n') continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace sw
