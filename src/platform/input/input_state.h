// The input of one frame, and how the events that arrive between frames become it.
//
// Events queue up until BeginFrame folds them into the frame's view. Within one frame a finger
// has one phase: it began, it moved (any number of moves add up to one), it stayed still, or it
// ended or was cancelled. An event that would give a finger a second phase in the same frame
// waits for the next one, so a quick tap still shows its Began frame and a fast swipe its Moved
// frame before it ends. Mouse buttons and keys report down and up in the same frame instead.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/touch.h"

namespace sw {

class InputState {
 public:
  // Headless runs see a portrait phone screen.
  static constexpr int kDefaultScreenWidth = 720;
  static constexpr int kDefaultScreenHeight = 1280;

  // Injection, between frames; takes effect at the next BeginFrame.
  void Push(const InputEvent& event);
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  void TouchCancel(int fingerId);
  void MouseMove(Vector2 position);
  void MouseButtonChange(MouseButton button, bool down);
  void KeyChange(Key key, bool down);
  void ScreenSize(int width, int height);
  // The desktop's left mouse button then also drives touch kMouseFingerId.
  void MouseActsAsTouch(bool on) { mouseActsAsTouch_ = on; }
  // Hands every event that joins the queue from now on to `listener` as well (a recorder); the
  // touches the mouse stands for come as touch events of their own. Empty: no listener.
  void Listen(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

  void BeginFrame();

  // The frame's view.
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] Vector2 mousePosition() const { return mousePosition_; }
  [[nodiscard]] bool mouseHeld(MouseButton b) const { return mouseHeld_[size_t(b)]; }
  [[nodiscard]] bool mousePressed(MouseButton b) const { return mousePressed_[size_t(b)]; }
  [[nodiscard]] bool mouseReleased(MouseButton b) const { return mouseReleased_[size_t(b)]; }
  [[nodiscard]] bool keyHeld(Key k) const { return keyHeld_[size_t(k)]; }
  [[nodiscard]] bool keyPressed(Key k) const { return keyPressed_[size_t(k)]; }
  [[nodiscard]] bool keyReleased(Key k) const { return keyReleased_[size_t(k)]; }
  // This frame's edits of the focused text field, in the order they were made.
  [[nodiscard]] const std::vector<TextEvent>& textEdits() const { return textEdits_; }
  // The player closed the full-screen ad this frame.
  [[nodiscard]] bool adClosePressed() const { return adClosePressed_; }
  // The application is in the background (FocusEvent), and it went there this frame.
  [[nodiscard]] bool inBackground() const { return inBackground_; }
  [[nodiscard]] bool wentToBackground() const { return wentToBackground_; }
  [[nodiscard]] int screenWidth() const { return screenWidth_; }
  [[nodiscard]] int screenHeight() const { return screenHeight_; }

 private:
  void Queue(const InputEvent& event);
  // False when the event has to wait for the next frame.
  bool Apply(const TouchEvent& event);
  void Apply(const MouseMoveEvent& event) { mousePosition_ = event.position; }
  void Apply(const MouseButtonEvent& event);
  void Apply(const KeyEvent& event);
  void Apply(const ScreenSizeEvent& event);
  void Apply(const TextEvent& event) { textEdits_.push_back(event); }
  void Apply(const AdCloseEvent&) { adClosePressed_ = true; }
  void Apply(const FocusEvent& event);
  Touch* Find(int fingerId);

  std::vector<InputEvent> pending_;
  std::vector<InputEvent> waiting_;
  std::vector<int> waitingFingers_;  // a finger's later events wait behind its first waiting one
  std::function<void(const InputEvent&)> listener_;
  std::vector<Touch> touches_;
  std::vector<TextEvent> textEdits_;
  bool adClosePressed_ = false;
  bool inBackground_ = false;
  bool wentToBackground_ = false;

  Vector2 mousePosition_;
  Vector2 pushedMousePosition_;  // where the mouse is in the queue, for mouse-as-touch
  bool mouseActsAsTouch_ = false;
  bool pushedMouseHeld_ = false;
  std::array<bool, kMouseButtonCount> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
  std::array<bool, kKeyCount> keyHeld_{}, keyPressed_{}, keyReleased_{};
  int screenWidth_ = kDefaultScreenWidth;
  int screenHeight_ = kDefaultScreenHeight;
};

}  // namespace sw
