// Where the render system sends each frame's draw list: nowhere headless, a GPU backend on the
// desktop. The output also tells the size of what it draws into, for the camera's aspect.
#pragma once

#include "platform/render/draw_list.h"

namespace sw {

class RenderOutput {
 public:
  virtual ~RenderOutput() = default;
  virtual void ViewportSize(int& width, int& height) const = 0;
  virtual void Draw(const DrawList& list) = 0;
};

}  // namespace sw
