// Base of game components: a component with timed routines and delayed calls by name.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace sw {

class Behaviour : public Component {
 public:
  // Starts `routine`, running it at once up to its first wait.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  // Calls the described method `method` of this component after `delay` seconds of game time.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking() const;
};

}  // namespace sw
