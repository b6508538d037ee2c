// Game time (scaled, stands still at scale 0) and real time. Inside a physics step deltaTime()
// is the physics step time.
#pragma once

namespace sw {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void timeScale(float scale);
  // Game seconds since the engine started.
  static float time();
  // Real seconds since the engine started (the simulated clock when headless).
  static float realtimeSinceStartup();
  static int frameCount();
  static bool inPhysicsStep();
  // Physics steps run so far, and how far game time has run past the last one (0 at a step,
  // under 1): what drawing between steps interpolates by.
  static long long physicsSteps();
  static float stepFraction();
};

}  // namespace sw
