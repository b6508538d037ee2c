// Reads back what GL has drawn (the back buffer before it is presented) as an image.
#pragma once

#include "platform/render/png_writer.h"

namespace sw {

[[nodiscard]] RgbaImage ReadBackBuffer(int width, int height);

}  // namespace sw
