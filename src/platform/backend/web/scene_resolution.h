// How many pixels per CSS pixel the scene is drawn at. A phone's full device pixel ratio (3 on
// many) would fill nine times the pixels of the CSS size every frame for little a player sees in
// a moving scene, so the scene is capped at 2 and lowered, step by step down to 1, while frames
// come slower than 50 a second; it goes back up after some seconds at the screen's rate. The
// interface is drawn at the full ratio whatever this says, so its text stays sharp.
#pragma once

namespace sw {

class SceneResolution {
 public:
  static constexpr float kMost = 2;   // scene pixels per CSS pixel, at best
  static constexpr float kLeast = 1;  // the least it adapts down to

  // Counts a frame that came `seconds` after the one before.
  void Frame(double seconds);
  // The scene's pixels per CSS pixel on a screen of `ratio` device pixels per CSS pixel.
  [[nodiscard]] float Scale(float ratio) const;

 private:
  // Frames are judged together, 30 at a time or what came in half a second, whichever is first.
  static constexpr int kWindow = 30;
  static constexpr double kWindowSeconds = 0.5;
  static constexpr int kSteadyWindows = 8;  // fast windows in a row before a step up
  static constexpr double kSlow = 1.0 / 50, kFast = 1.0 / 57;  // seconds a frame
  static constexpr double kStall = 1;  // longer gaps (loading, a hidden page) are not judged
  static constexpr float kStep = 0.8f;

  float level_ = kMost;
  int frames_ = 0;
  double seconds_ = 0;
  int steady_ = 0;
};

}  // namespace sw
