/*
 * Hands out component tags, counting up from zero, one per call.
 */
#include "platform/engine/component_kind.h"

namespace sw::detail {

uint32_t NextComponentTag() {
  static uint32_t next = 0;
  return next++;
}

}  // namespace sw::detail
