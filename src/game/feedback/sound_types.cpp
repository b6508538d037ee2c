/*
 * Makes SoundManager and MainMenuMusics known to the engine, each registered under a string equal
 * to its class name.
 */
#include "game/feedback/sound_types.h"

#include "game/feedback/main_menu_musics.h"
#include "game/feedback/sound_manager.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterSoundTypes() {
  sw::RegisterComponent<SoundManager>("SoundManager");
  sw::RegisterComponent<MainMenuMusics>("MainMenuMusics");
}

}  // namespace stackway
