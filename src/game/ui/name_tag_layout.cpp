#include "game/ui/name_tag_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stackway {
namespace {

bool Overlap(const TagBox& a, const TagBox& b) {
  return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
         std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

// `centre` kept between `low` and `high` (their middle when the room is too small).
float Within(float centre, float low, float high) {
  return low > high ? (low + high) / 2 : std::clamp(centre, low, high);
}

// The first of `placed` that `box` lies over, or nullptr.
const TagBox* FirstOverlap(const TagBox& box, const std::vector<TagBox>& placed) {
  for (const TagBox& other : placed)
    if (Overlap(box, other)) return &other;
  return nullptr;
}

}  // namespace

const std::vector<sw::Vector2>& NameTagLayout::LayOut(const std::vector<TagBox>& tags,
                                                      sw::Vector2 screen, float margin) {
  order_.resize(tags.size());
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::sort(order_.begin(), order_.end(), [&tags](size_t a, size_t b) {
    return tags[a].centre.y != tags[b].centre.y ? tags[a].centre.y < tags[b].centre.y : a < b;
  });
  offsets_.assign(tags.size(), sw::Vector2{});
  placed_.clear();
  for (size_t i : order_) {
    TagBox box = tags[i];
    const float top = screen.y - margin - box.half.y, bottom = margin + box.half.y;
    box.centre.x = Within(box.centre.x, margin + box.half.x, screen.x - margin - box.half.x);
    box.centre.y = Within(box.centre.y, bottom, top);
    // Each step clears one placed tag; there are no more steps than tags to clear.
    for (size_t step = 0; step <= placed_.size(); ++step) {
      const TagBox* under = FirstOverlap(box, placed_);
      if (!under) break;
      float above = under->centre.y + under->half.y + kTagGap + box.half.y;
      float below = under->centre.y - under->half.y - kTagGap - box.half.y;
      box.centre.y = above <= top ? above : below;
    }
    offsets_[i] = box.centre - tags[i].centre;
    placed_.push_back(box);
  }
  return offsets_;
}

}  // namespace stackway
