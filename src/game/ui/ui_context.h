// The interface's part of a level's context: the scene's panels, which register themselves as
// they are created, and the cars' name tags, laid out together once a frame. Like LevelContext
// it is a scene service, one per scene.
#pragma once

#include "game/ui/name_text.h"
#include "platform/engine/object.h"

namespace stackway {

class PanelManager;

struct UiContext {
  sw::Ref<PanelManager> panels;  // the last one made in the scene; only it opens its panels
  SceneNameTags nameTags;
};

}  // namespace stackway
