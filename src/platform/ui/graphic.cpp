/*
 * Works out whether a graphic shows, from its rectangle, enabled state and canvas.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"

namespace sw {

bool Graphic::visible() const {
  const RectTransform* r = rectTransform();
  return r && isActiveAndEnabled() && r->canvas() && r->canvas()->isActiveAndEnabled();
}

}  // namespace sw
