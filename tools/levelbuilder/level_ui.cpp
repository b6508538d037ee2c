#include "level_ui.h"

#include "engine_components.h"

namespace levelbuilder::ui {
namespace {

// A rectangle anchored to a point of the screen (0..1 each way), offset and sized in
// reference pixels.
Json Rect(double anchorX, double anchorY, double offsetX, double offsetY, double width,
          double height) {
  return Json{{"type", "RectTransform"},
              {"anchor", Json::array({Num(anchorX), Num(anchorY)})},
              {"offset", Json::array({Num(offsetX), Num(offsetY)})},
              {"size", Json::array({Num(width), Num(height)})}};
}

Json Text(const std::string& text, double fontSize, Rgba color) {
  return Json{
      {"type", "Text"}, {"text", text}, {"fontSize", Num(fontSize)}, {"color", ToJson(color)}};
}

Json Image(Rgba color) {
  return Json{{"type", "Image"}, {"color", ToJson(color)}};
}

}  // namespace

Node Canvas() {
  Node canvas("Canvas");
  canvas.Add({{"type", "Canvas"}, {"referenceResolution", Json::array({1080, 1920})}});
  Node coins("CoinDisplay");
  coins.Id(kCoinDisplay)
      .Add(Rect(1, 1, -170, -90, 280, 90))
      .Add(Image({0, 0, 0, 0.35}))
      .Add(Animation("CoinPop", false));
  Node coinText("CoinText");
  coinText.Id(kCoinText).Add(Rect(0.5, 0.5, 20, 0, 220, 80)).Add(Text("0", 56, {1, 0.86, 0.2, 1}));
  coins.Child(coinText);
  canvas.Child(coins);
  Node swipe("SwipeHint");
  swipe.Id(kSwipeHint)
      .Active(false)
      .Add(Rect(0.5, 0.3, 0, 0, 900, 260))
      .Add({{"type", "SwipeScreen"}});
  Node hint("HintText");
  hint.Add(Rect(0.5, 0.5, 0, 0, 900, 200))
      .Add(Text("HOLD TO DRIVE\nSWIPE TO STEER", 64, {1, 1, 1, 1}));
  swipe.Child(hint);
  canvas.Child(swipe);
  Node joystick("Joystick");
  joystick.Add(Rect(0, 0, 0, 0, 1080, 1920)).Add({{"type", "FloatingJoystick"}});
  canvas.Child(joystick);
  Node panels("Panels");
  panels.Add(Rect(0.5, 0.5, 0, 0, 1080, 1920));
  canvas.Child(panels);
  return canvas;
}

}  // namespace levelbuilder::ui
