// The label of the main menu's play button. After a level end or the garage it reads "NEXT" or
// "RETRY" (the menus' PlayLabel, in MenuState), until a button leaves the menu through
// OpenScene; otherwise it keeps the label the scene gives it.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/text.h"

namespace stackway {

class PlayButton final : public sw::Behaviour {
 public:
  void OnStart() override;

 private:
  sw::Ref<sw::Text> textUi;  // the label on this object (or under it)
};

}  // namespace stackway
