/*
 * Stamps a suspending routine's promise with the kind of wait, the current frame and, for seconds
 * waits, a due time.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

namespace sw::detail {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  auto& t = Engine::current().time();
  p.wait = kind;
  p.stamp = t.frameCount;
  switch (kind) {
    case WaitKind::GameSeconds:
      // At game time 10, a wait of 0.5 is due at 10.5.
      p.until = t.time + seconds;
      break;
    case WaitKind::RealSeconds:
      p.until = t.realtime + seconds;
      break;
    default:
      p.until = 0;
  }
}

}  // namespace sw::detail
