// Where the cars' name tags go on the screen so that each can be read: a tag that would lie over
// another moves up clear of it (down, where up runs off the top), and every tag stays `margin`
// inside the screen's edges. It works on the tags' boxes on the screen, in pixels from the
// lower-left corner; the tags then move by the offsets it gives.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/vector2.h"

namespace stackway {

struct TagBox {
  sw::Vector2 centre;
  sw::Vector2 half;  // half the width and half the height
};

// Gap kept between two tags one over the other, pixels.
inline constexpr float kTagGap = 4;

// Lays tags out; it keeps its working lists from call to call, so a frame allocates nothing.
class NameTagLayout {
 public:
  // One offset per tag, in order. The tags lowest on the screen (the nearest cars) keep their
  // places first; each later one moves past those already placed.
  const std::vector<sw::Vector2>& LayOut(const std::vector<TagBox>& tags, sw::Vector2 screen,
                                         float margin);

 private:
  std::vector<size_t> order_;
  std::vector<TagBox> placed_;
  std::vector<sw::Vector2> offsets_;
};

}  // namespace stackway
