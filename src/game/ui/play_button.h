// The label of the main menu's play button. After a level end or the garage it reads "NEXT" or
// "RETRY" (`buyUi` set, with `text`), until a button leaves the menu through OpenScene;
// otherwise it keeps the label the scene gives it.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/ui/text.h"

namespace stackway {

class PlayButton final : public sw::Behaviour {
 public:
  static constexpr const char* kPlay = "PLAY";
  static inline std::string text = kPlay;
  static inline bool buyUi = false;

  void OnStart() override;

 private:
  sw::Ref<sw::Text> textUi;  // the label on this object (or under it)
};

}  // namespace stackway
