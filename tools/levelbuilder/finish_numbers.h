// The numbers on the finish's multiplier walls, built of boxes (so they draw in the batch of every
// other box): "x" and the value in bold segment digits, white on a dark plate, big enough to read
// from the finish camera at phone size.
#pragma once

#include <string>

#include "node.h"

namespace levelbuilder::finish {

// Which of a segment digit's seven strokes are lit, "abcdefg" from the top clockwise, then the
// middle; 0 to 9.
std::string LitSegments(int digit);

// A sign reading "x<value>" in the x-y plane, centred on its origin, facing -z.
Node NumberSign(int value);

}  // namespace levelbuilder::finish
