#include "platform/backend/sdl/text_shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <optional>

#include "platform/backend/gl/utf8_text.h"

namespace sw {
namespace {

constexpr size_t kCacheLimit = 4096;  // shaped lines kept; the interface shows far fewer

// Characters that belong with the one before them: marks, joiners, variation selectors, emoji
// modifiers and tags, and the keycap.
bool JoinsPrevious(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      break;
  }
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

// A character hidden by shaping when its face lacks it, so it never forces a face change.
bool Invisible(char32_t c) {
  return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

TextShaper::TextShaper(std::vector<FontFace*> faces, std::vector<uint16_t> faceIds)
    : faces_(std::move(faces)), faceIds_(std::move(faceIds)) {
  // The first face sets the line: fallbacks draw into its rows.
  const FontFace& first = *faces_.front();
  ascent_ = first.ascent();
  lineHeight_ = first.ascent() + first.descent() + first.lineGap();
}

std::vector<size_t> TextShaper::ChooseFaces(std::u32string& line) const {
  std::vector<size_t> chosen(line.size(), 0);
  auto firstWith = [&](char32_t c, size_t from) -> std::optional<size_t> {
    for (size_t f = from; f < faces_.size(); ++f)
      if (faces_[f]->Has(c)) return f;
    return std::nullopt;
  };
  for (size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    if (i > 0 && JoinsPrevious(c) &&
        (Invisible(c) || faces_[chosen[i - 1]]->Has(c) || !firstWith(c, 0))) {
      chosen[i] = chosen[i - 1];
      continue;
    }
    // A character followed by U+FE0F asks for its colour picture.
    bool emoji = i + 1 < line.size() && line[i + 1] == 0xFE0F;
    std::optional<size_t> face;
    if (emoji)
      for (size_t f = 0; f < faces_.size() && !face; ++f)
        if (faces_[f]->isColour() && faces_[f]->Has(c)) face = f;
    if (!face) face = firstWith(c, 0);
    if (!face) {
      line[i] = kReplacementCharacter;
      face = firstWith(kReplacementCharacter, 0);
      if (!face) line[i] = U'?';
    }
    chosen[i] = face.value_or(0);
  }
  return chosen;
}

void TextShaper::ShapeRun(const std::u32string& line, const Run& run, float& pen,
                          ShapedLine& out) const {
  FontFace& face = *faces_[run.face];
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole line goes in as context, so joining and marks see across run edges.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(line.data()),
                      static_cast<int>(line.size()), static_cast<unsigned>(run.begin),
                      static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaping(), buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
  float em = 1 / face.unitsPerEm();
  for (unsigned g = 0; g < count; ++g) {
    out.glyphs.push_back({{faceIds_[run.face], info[g].codepoint},
                          pen + static_cast<float>(position[g].x_offset) * em,
                          static_cast<float>(position[g].y_offset) * em,
                          info[g].cluster});
    pen += static_cast<float>(position[g].x_advance) * em;
  }
  hb_buffer_destroy(buffer);
}

ShapedLine TextShaper::ShapeUncached(std::u32string_view view) const {
  std::u32string line(view);
  ShapedLine out;
  if (line.empty()) return out;
  std::vector<size_t> faceOf = ChooseFaces(line);

  // Directions: FriBidi's levels for the line as a paragraph of its own, and its display order.
  auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  std::vector<FriBidiStrIndex> order(line.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());
  fribidi_get_bidi_types(chars, length, types.data());
  fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                           levels.data()))
    std::fill(levels.begin(), levels.end(), 0);
  for (FriBidiStrIndex i = 0; i < length; ++i)
    order[i] = i;
  if (!fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction,
                            levels.data(), nullptr, order.data()))
    return out;  // only when FriBidi runs out of memory
  out.rightToLeft = FRIBIDI_IS_RTL(direction);

  // Runs of one face and one level, in reading order; then drawn in display order.
  std::vector<Run> runs;
  std::vector<size_t> runOf(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    if (runs.empty() || runs.back().face != faceOf[i] || runs.back().level != levels[i])
      runs.push_back({i, i, faceOf[i], levels[i]});
    runs.back().end = i + 1;
    runOf[i] = runs.size() - 1;
  }
  float pen = 0;
  size_t previousRun = runs.size();
  for (FriBidiStrIndex v = 0; v < length; ++v) {
    size_t run = runOf[static_cast<size_t>(order[v])];
    if (run == previousRun) continue;
    ShapeRun(line, runs[run], pen, out);
    previousRun = run;
  }
  out.width = pen;
  return out;
}

const ShapedLine& TextShaper::Shape(std::u32string_view line) {
  std::u32string key(line);
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  if (cache_.size() >= kCacheLimit) cache_.clear();
  return cache_.emplace(std::move(key), ShapeUncached(line)).first->second;
}

ShapedLine TextShaper::Sized::Shape(std::u32string_view line) {
  if (!shaper_) return {};
  ShapedLine out = shaper_->Shape(line);
  for (ShapedGlyph& g : out.glyphs)
    g.x *= size_, g.y *= size_;
  out.width *= size_;
  return out;
}

}  // namespace sw
