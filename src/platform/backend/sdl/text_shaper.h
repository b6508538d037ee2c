// Shapes lines with a chain of faces: each character takes the first face that has it (a mark,
// joiner or variation selector stays with the character before it, and one asking for emoji
// presentation prefers a colour face), FriBidi resolves the directions and the display order of
// the runs, and HarfBuzz shapes each run (joining Arabic, placing marks, mirroring brackets).
// A character no face has shows as U+FFFD. Shapes are kept in ems, so every size reuses them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/gl/text_layout.h"
#include "platform/backend/sdl/font_face.h"

namespace sw {

class TextShaper {
 public:
  // `faces` in the order they are tried; `faceIds` names each in the glyphs it shapes.
  TextShaper(std::vector<FontFace*> faces, std::vector<uint16_t> faceIds);

  // The line at one em: positions and width in ems.
  const ShapedLine& Shape(std::u32string_view line);
  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }

  // A TextShaper seen at one pixel size.
  class Sized final : public LineShaper {
   public:
    Sized() = default;
    Sized(TextShaper* shaper, float pixelSize) : shaper_(shaper), size_(pixelSize) {}
    ShapedLine Shape(std::u32string_view line) override;
    float ascent() override { return shaper_ ? shaper_->ascent() * size_ : 0; }
    float lineHeight() override { return shaper_ ? shaper_->lineHeight() * size_ : 0; }
    float pixelSize() const { return size_; }

   private:
    TextShaper* shaper_ = nullptr;
    float size_ = 0;
  };

 private:
  struct Run {
    size_t begin, end;  // code points of the line
    size_t face;        // index into faces_
    int level;          // bidi embedding level: odd reads right to left
  };
  // The face for each character, and the line with characters no face has replaced.
  std::vector<size_t> ChooseFaces(std::u32string& line) const;
  void ShapeRun(const std::u32string& line, const Run& run, float& pen, ShapedLine& out) const;
  ShapedLine ShapeUncached(std::u32string_view line) const;

  std::vector<FontFace*> faces_;
  std::vector<uint16_t> faceIds_;
  float ascent_ = 0, lineHeight_ = 0;
  std::unordered_map<std::u32string, ShapedLine> cache_;
};

}  // namespace sw
