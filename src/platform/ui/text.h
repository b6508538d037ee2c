// A text label: its string, size in canvas units, colour, style and where it sits in its
// rectangle. Lines break at "\n"; the renderer lays the glyphs out. Labels let presses through
// by default, so a caption never hides the button under it.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/reflection.h"
#include "platform/ui/graphic.h"

namespace sw {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold };

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::pair<const char*, TextAnchor> values[] = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
};
template <>
struct EnumNames<FontStyle> {
  static constexpr std::pair<const char*, FontStyle> values[] = {{"Normal", FontStyle::Normal},
                                                                 {"Bold", FontStyle::Bold}};
};

class Text final : public Graphic {
 public:
  Text() : Graphic(false) {}

  [[nodiscard]] const std::string& text() const { return text_; }
  void text(std::string value) { text_ = std::move(value); }
  float fontSize = 48;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;

  template <class Info>
  static void Describe(Info& t) {
    Graphic::Describe(t);
    t.Field("text", &Text::text_);
    t.Field("fontSize", &Text::fontSize);
    t.Field("alignment", &Text::alignment);
    t.Field("fontStyle", &Text::fontStyle);
  }

 private:
  std::string text_;
};

}  // namespace sw
