// The interface's part of a level's context: the scene's panels, which register themselves as
// they are created. Like LevelContext it is a scene service, one per scene.
#pragma once

#include "platform/engine/object.h"

namespace stackway {

class PanelManager;

struct UiContext {
  sw::Ref<PanelManager> panels;  // the last one made in the scene; only it opens its panels
};

}  // namespace stackway
