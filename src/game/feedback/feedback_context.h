// What the scene's parts find of its sound and feel: the scene's SoundManager, which registers
// itself as it is created. A scene service (platform/engine/scene_services.h): one per scene.
#pragma once

#include "game/feedback/sound_manager.h"
#include "platform/engine/object.h"

namespace stackway {

struct FeedbackContext {
  sw::Ref<SoundManager> sounds;  // the last one made in the scene; none: the scene is silent
};

}  // namespace stackway
