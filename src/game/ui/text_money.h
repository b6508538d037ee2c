// Shows the coin balance as it is when the label starts.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/text.h"

namespace stackway {

class TextMoney final : public sw::Behaviour {
 public:
  void OnStart() override;

 private:
  sw::Ref<sw::Text> text;  // the label on this object
};

}  // namespace stackway
