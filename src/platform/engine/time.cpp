/*
 * Reads the clock of the current engine, fetched anew at each call, so nothing is kept here. While
 * a physics step runs, deltaTime() and time() give the fixed-step values, so the same code works
 * in a frame and in a step.
 */
#include "platform/engine/time.h"

#include "platform/engine/engine.h"

namespace sw {
namespace {
Engine::TimeState& T() {
  return Engine::current().time();
}
}  // namespace

float Time::deltaTime() {
  return T().inPhysicsStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return T().fixedDeltaTime;
}
float Time::timeScale() {
  return T().timeScale;
}
// A negative scale is stored as 0.
void Time::timeScale(float scale) {
  T().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
  return static_cast<float>(T().inPhysicsStep ? T().fixedTime : T().time);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(T().realtime);
}
int Time::frameCount() {
  return T().frameCount;
}
bool Time::inPhysicsStep() {
  return T().inPhysicsStep;
}
long long Time::physicsSteps() {
  return T().physicsSteps;
}
float Time::stepFraction() {
  return T().stepFraction;
}

}  // namespace sw
