// The game's sound clips, each a short recipe for the synthesiser. The names are the clip asset
// names the scenes refer to (content/sounds/<name>.wav).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/wav.h"

namespace soundsynth {

struct ClipRecipe {
  std::string name;
  std::function<sw::PcmSound()> render;
};

const std::vector<ClipRecipe>& GameClips();

}  // namespace soundsynth
