#include "platform/ui/graphemes.h"

#include <algorithm>

#include "platform/ui/utf8_character.h"

namespace sw {
namespace {

using enum GraphemeClass;

constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3;
constexpr char32_t kFinalsPerVowel = 28;  // a syllable without a final, then 27 with one

// What the characters since the last break carry into the next decision.
struct ClusterState {
  GraphemeClass previous = Other;
  bool afterPictograph = false;   // a pictograph, then only Extend characters
  bool joinedPictograph = false;  // that, then a zero-width joiner just now
  bool oddFlagHalf = false;       // an odd number of regional indicators in a row just now
};

bool IsBreakingControl(GraphemeClass c) {
  return c == Control || c == CarriageReturn || c == LineFeed;
}

// Whether a cluster ends between the characters seen so far and one of class `next`.
bool BreaksBefore(const ClusterState& s, GraphemeClass next) {
  GraphemeClass prev = s.previous;
  if (prev == CarriageReturn && next == LineFeed) return false;
  if (IsBreakingControl(prev) || IsBreakingControl(next)) return true;
  if (prev == LeadingJamo &&
      (next == LeadingJamo || next == VowelJamo || next == SyllableLV || next == SyllableLVT))
    return false;
  if ((prev == SyllableLV || prev == VowelJamo) && (next == VowelJamo || next == TrailingJamo))
    return false;
  if ((prev == SyllableLVT || prev == TrailingJamo) && next == TrailingJamo) return false;
  if (next == Extend || next == ZeroWidthJoiner || next == SpacingMark) return false;
  if (prev == Prepend) return false;
  if (s.joinedPictograph && next == Pictographic) return false;
  if (prev == RegionalIndicator && next == RegionalIndicator) return !s.oddFlagHalf;
  return true;
}

ClusterState After(const ClusterState& s, GraphemeClass next) {
  ClusterState out;
  out.previous = next;
  out.afterPictograph = next == Pictographic || (s.afterPictograph && next == Extend);
  out.joinedPictograph = s.afterPictograph && next == ZeroWidthJoiner;
  out.oddFlagHalf =
      next == RegionalIndicator && !(s.previous == RegionalIndicator && s.oddFlagHalf);
  return out;
}

}  // namespace

GraphemeClass GraphemeClassOf(char32_t c) {
  if (c >= kFirstSyllable && c <= kLastSyllable)
    return (c - kFirstSyllable) % kFinalsPerVowel == 0 ? SyllableLV : SyllableLVT;
  std::span<const GraphemeRange> ranges = GraphemeRanges();
  auto after =
      std::upper_bound(ranges.begin(), ranges.end(), c,
                       [](char32_t code, const GraphemeRange& r) { return code < r.first; });
  if (after == ranges.begin()) return Other;
  const GraphemeRange& range = *(after - 1);
  return c <= range.last ? range.kind : Other;
}

std::vector<size_t> GraphemeStarts(std::string_view utf8) {
  std::vector<size_t> starts;
  ClusterState state;
  for (size_t at = 0; at < utf8.size();) {
    Utf8Character c = ReadUtf8(utf8, at);
    // Broken bytes stand alone, as a control character does.
    GraphemeClass kind = c.valid ? GraphemeClassOf(c.code) : Control;
    if (starts.empty() || BreaksBefore(state, kind)) starts.push_back(at);
    state = After(state, kind);
    at += c.size;
  }
  return starts;
}

size_t LastGraphemeStart(std::string_view utf8) {
  std::vector<size_t> starts = GraphemeStarts(utf8);
  return starts.empty() ? 0 : starts.back();
}

}  // namespace sw
