// The font files the game's text is set in, all from Debian's archive, in the order a character
// tries them: Quicksand (fonts-quicksand, rounded and clear at phone size), Noto Sans for the
// scripts of South and South-East Asia and Ethiopia, each kept to its script (fonts-noto-core),
// DejaVu Sans (fonts-dejavu-core: Greek, Cyrillic, Armenian, Georgian, Hebrew, Arabic and more,
// and the replacement mark), Nanum Square Round for Hangul (fonts-nanum, rounded like
// Quicksand), Droid Sans Fallback (fonts-droid-fallback: Chinese and Japanese) and Noto Color
// Emoji (fonts-noto-color-emoji).
#pragma once

#include <string>
#include <vector>

#include "platform/backend/sdl/font_face.h"
#include "platform/ui/text.h"

namespace sw {

struct FontFile {
  std::string path;
  std::string package;            // the Debian package that installs it
  std::vector<CodeRange> serves;  // what it is used for; empty: every character it has
};

// The faces of `style`, in the order each character tries them.
[[nodiscard]] std::vector<FontFile> FontChain(FontStyle style);

}  // namespace sw
