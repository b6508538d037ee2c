// What kind of character a code point is, for the checks a text field makes on what it is given.
#pragma once

#include <string_view>

namespace sw {

// A control character (C0, DEL, C1) or a line or paragraph separator: what a one-line field never
// holds (a newline would split it over two lines, an escape starts a terminal's colour code).
[[nodiscard]] bool IsControlCharacter(char32_t c);
// Draws nothing: white space and the characters a font shows as nothing (zero-width spaces and
// joiners, direction marks, word joiners, variation selectors, tags, Hangul fillers, the
// byte-order mark).
[[nodiscard]] bool IsInvisible(char32_t c);
// Whether some character of `utf8` draws something: not empty, not only invisible and control
// characters. Broken bytes draw (as the replacement mark).
[[nodiscard]] bool ShowsSomething(std::string_view utf8);

}  // namespace sw
