// The name label over a car in a level, on a world-space canvas that belongs to the car. The
// player's car shows the player's name; each rival takes a name out of the level's name pool, so
// no two rivals share one. Every frame the label turns to one fixed orientation, whatever the
// car's heading. The plate behind the name shows only while there is a name to read on it.
#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace stackway {

class NameText final : public sw::Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;

  // The name the label shows ("" before its start).
  [[nodiscard]] std::string_view Name() const {
    return text ? std::string_view(text->text()) : std::string_view();
  }

 private:
  sw::Ref<sw::Text> text;    // the label on this object
  sw::Ref<sw::Image> plate;  // the backing on the label's canvas
};

}  // namespace stackway
