/*
 * Prints a hash of the current engine's game state at intervals and on request.
 */
#include "game/replay/hash_reporter.h"

#include "game/replay/state_hash.h"
#include "platform/engine/time.h"

namespace stackway {

void HashReporter::LateFrame() {
  int frame = sw::Time::frameCount();
  // every_ is a divisor and must not be 0.
  if (frame % every_ == 0) print_(HashLine(frame, HashGameState(sw::Engine::current())));
}

void HashReporter::Final() {
  print_(HashLine(sw::Time::frameCount(), HashGameState(sw::Engine::current())));
}

}  // namespace stackway
