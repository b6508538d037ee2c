/*
 * Forwards physics steps, frames and scene unloads to the tween pool, each step advancing only its
 * own mode.
 */
#include "platform/tween/tween_system.h"

#include "platform/engine/time.h"

namespace sw {

void TweenSystem::PhysicsStep(float dt) {
  tweens_.Update(dt, UpdateMode::Physics);
}

void TweenSystem::Frame() {
  tweens_.Update(Time::deltaTime(), UpdateMode::Frame);
}

void TweenSystem::SceneUnloaded() {
  tweens_.KillUntargeted();
}

}  // namespace sw
