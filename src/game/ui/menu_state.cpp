/*
 * Looks up the running engine's MenuState, so callers get a reference without checking for null.
 */
#include "game/ui/menu_state.h"

#include <stdexcept>

namespace stackway {

MenuState& MenuState::Current() {
  if (auto* state = sw::Engine::current().FindSystem<MenuState>()) return *state;
  throw std::logic_error("MenuState is not installed in the engine");
}

}  // namespace stackway
