/*
 * Decodes one UTF-8 sequence and checks it, always reporting at least one byte so that a caller
 * stepping by size moves on.
 */
#include "platform/ui/utf8_character.h"

namespace sw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

Utf8Character ReadUtf8(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  size_t size = lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
  if (size == 0) return {kReplacement, 1, false};
  // Keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t code = lead & (0x7F >> size);
  for (size_t k = 1; k < size; ++k) {
    // The byte that breaks the sequence is not counted, so it is read next as a lead.
    if (at + k >= text.size() || !IsContinuation(text[at + k])) return {kReplacement, k, false};
    code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool valid = code >= kSmallest[size] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return {valid ? code : kReplacement, size, valid};
}

}  // namespace sw
