// Takes the on-screen stick away while it has nothing to steer: while a level panel is up, and
// from the start of the player's finish run. The stick on the same object is switched off then
// (which lets go of a held finger, so it neither shows over the panel nor steers on afterwards)
// and on again when play goes on. A full-screen ad needs no gate: it paints over the stick and
// takes the presses itself, while the level under it goes on.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/ui/joystick.h"

namespace stackway {

struct CarsContext;
struct UiContext;

class JoystickGate final : public sw::Behaviour {
 public:
  void OnStart() override;
  void OnFrame() override;

  // True while the stick must stay away (see above).
  [[nodiscard]] bool StickUnwanted() const;

 private:
  sw::Ref<sw::Joystick> stick;  // on this object
  // The scene's, taken at the start.
  const UiContext* ui_ = nullptr;
  const CarsContext* cars_ = nullptr;
};

}  // namespace stackway
