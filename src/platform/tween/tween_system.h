// Plugs the tweens into the engine's frame: physics-step tweens advance in every physics step,
// the others once per frame, both by game time (they stand still at time scale 0). Install it
// once per engine: engine.Install<TweenSystem>(); it is then the current TweenEngine.
#pragma once

#include "platform/engine/engine.h"
#include "platform/tween/tween_engine.h"

namespace sw {

class TweenSystem final : public System {
 public:
  [[nodiscard]] int order() const override { return SystemOrder::Tween; }
  void PhysicsStep(float dt) override;
  void Frame() override;
  // Tweens linked to no object may hold pointers into the old scene: they end with it. A
  // persistent object keeps its value tweens by linking them (SetTarget).
  void SceneUnloaded() override;

  TweenEngine& tweens() { return tweens_; }

 private:
  TweenEngine tweens_;
};

}  // namespace sw
