// Where the render system sends each frame's draw list: nowhere headless, the GPU backend on
// the desktop.
#pragma once

#include "platform/render/draw_list.h"

namespace sw {

class RenderOutput {
 public:
  virtual ~RenderOutput() = default;
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace sw
