#include "platform/backend/sdl/font_files.h"

namespace sw {
namespace {

constexpr const char* kFonts = "/usr/share/fonts/truetype/";

// The Noto Sans family of each script that the faces before it draw poorly or not at all, kept
// to the script's own blocks: the same face draws a name in both styles and the Latin, digits
// and punctuation around it stay with the game's face.
struct Script {
  const char* family;  // after "NotoSans"
  std::vector<CodeRange> blocks;
};
const Script kScripts[] = {
    {"Thai", {{0x0E00, 0x0E7F}}},
    {"Lao", {{0x0E80, 0x0EFF}}},
    {"Khmer", {{0x1780, 0x17FF}, {0x19E0, 0x19FF}}},
    {"Myanmar", {{0x1000, 0x109F}, {0xA9E0, 0xA9FF}, {0xAA60, 0xAA7F}}},
    {"Devanagari", {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}}},
    {"Bengali", {{0x0980, 0x09FF}}},
    {"Gurmukhi", {{0x0A00, 0x0A7F}}},
    {"Gujarati", {{0x0A80, 0x0AFF}}},
    {"Oriya", {{0x0B00, 0x0B7F}}},
    {"Tamil", {{0x0B80, 0x0BFF}}},
    {"Telugu", {{0x0C00, 0x0C7F}}},
    {"Kannada", {{0x0C80, 0x0CFF}}},
    {"Malayalam", {{0x0D00, 0x0D7F}}},
    {"Sinhala", {{0x0D80, 0x0DFF}}},
    {"Ethiopic", {{0x1200, 0x139F}, {0x2D80, 0x2DDF}, {0xAB00, 0xAB2F}}},
};

// Hangul: jamo, compatibility jamo, their extensions, syllables and half-width forms. Nanum's
// kana stay out, so a Japanese name keeps one face for kana and kanji.
const std::vector<CodeRange> kHangul = {
    {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}, {0xFFA0, 0xFFDC}};

}  // namespace

std::vector<FontFile> FontChain(FontStyle style) {
  const bool bold = style == FontStyle::Bold;
  const std::string fonts = kFonts;
  std::vector<FontFile> chain = {
      {fonts + (bold ? "quicksand/Quicksand-Bold.ttf" : "quicksand/Quicksand-Medium.ttf"),
       "fonts-quicksand",
       {}},
  };
  for (const Script& script : kScripts)
    chain.push_back(
        {fonts + "noto/NotoSans" + script.family + (bold ? "-Bold.ttf" : "-Regular.ttf"),
         "fonts-noto-core", script.blocks});
  chain.push_back({fonts + (bold ? "dejavu/DejaVuSans-Bold.ttf" : "dejavu/DejaVuSans.ttf"),
                   "fonts-dejavu-core",
                   {}});
  // Before Droid, which has two stray syllables that would split a Korean name over two faces.
  chain.push_back({fonts + (bold ? "nanum/NanumSquareRoundB.ttf" : "nanum/NanumSquareRoundR.ttf"),
                   "fonts-nanum", kHangul});
  // Droid has no bold: its ideographs are drawn as they are in both styles.
  chain.push_back({fonts + "droid/DroidSansFallbackFull.ttf", "fonts-droid-fallback", {}});
  chain.push_back({fonts + "noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji", {}});
  return chain;
}

}  // namespace sw
