// How the scene is drawn: at how many pixels per CSS pixel, and whether multisampled. A phone's
// full device pixel ratio (3 on many) would fill nine times the pixels of the CSS size every
// frame for little a player sees in a moving scene, so the scene starts at 2 pixels per CSS pixel
// (or the device's ratio, if less) and steps down a ladder, to 1 and then to 1 without
// multisampling, while frames come slower than 50 a second; it steps back up after some seconds
// at the screen's rate. The interface is drawn at the full ratio whatever this says, so its text
// stays sharp.
#pragma once

namespace sw {

class SceneResolution {
 public:
  // Counts a frame that came `seconds` after the one before.
  void Frame(double seconds);
  // The scene's pixels per CSS pixel on a screen of `ratio` device pixels per CSS pixel.
  [[nodiscard]] float Scale(float ratio) const;
  [[nodiscard]] bool multisampled() const;

 private:
  // Frames are judged together, 30 at a time or what came in half a second, whichever is first.
  static constexpr int kWindow = 30;
  static constexpr double kWindowSeconds = 0.5;
  static constexpr int kSteadyWindows = 8;  // fast windows in a row before a step up
  static constexpr double kSlow = 1.0 / 50, kFast = 1.0 / 57;  // seconds a frame
  static constexpr double kStall = 1;  // longer gaps (loading, a hidden page) are not judged

  int step_ = 0;  // on the ladder, 0 the finest
  int frames_ = 0;
  double seconds_ = 0;
  int steady_ = 0;
};

}  // namespace sw
