/*
 * Looks the service up in the current engine at every call, so nothing is cached here.
 */
#include "game/feedback/feedback_state.h"

#include <stdexcept>

namespace stackway {

FeedbackState& FeedbackState::Current() {
  if (auto* state = sw::Engine::current().FindSystem<FeedbackState>()) return *state;
  throw std::logic_error("FeedbackState is not installed in the engine");
}

}  // namespace stackway
