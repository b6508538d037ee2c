// Marks a multiplier object of the finish zone. The zone itself is recognised by the tag
// "FinishX" of what the thrown car touches, and the multiplier by the object's name ("5x").
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class FinishX final : public sw::Behaviour {};

}  // namespace stackway
