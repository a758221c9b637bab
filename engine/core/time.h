#pragma once
// Frame time of the running engine.
namespace engine {

struct Time {
  static float deltaTime();          // game seconds of this frame (scaled, 0 while paused)
  static float unscaledDeltaTime();  // seconds of this frame
  static double time();              // game seconds since start-up
  static double unscaledTime();
  static double realtimeSinceStartup();  // every second that passed, paused or not
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
};

}  // namespace engine
