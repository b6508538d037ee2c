#include "level_ui.h"

#include "engine_components.h"

namespace levelbuilder::ui {
namespace {

// A rectangle hung from an anchor point of its parent (0..1 each way), its pivot `offset` away
// from it, in reference pixels of the portrait 1080 x 1920 canvas.
Json Rect(double anchorX, double anchorY, double offsetX, double offsetY, double width,
          double height) {
  return Json{{"type", "RectTransform"},
              {"anchor", Json::array({Num(anchorX), Num(anchorY)})},
              {"offset", Json::array({Num(offsetX), Num(offsetY)})},
              {"size", Json::array({Num(width), Num(height)})}};
}

Json Stretch() {
  return Json{{"type", "RectTransform"}, {"anchor", "stretch"}};
}

Json Text(const std::string& text, int fontSize, Rgba color, const char* alignment) {
  return Json{{"type", "Text"},         {"text", text},        {"fontSize", fontSize},
              {"alignment", alignment}, {"fontStyle", "Bold"}, {"color", ToJson(color)}};
}

// A picture from a drawn texture asset, shown in its own colours.
Json Icon(const char* texture) {
  return Json{{"type", "Image"},
              {"color", "#ffffff"},
              {"sprite", Json{{"asset", texture}}},
              {"raycastTarget", false}};
}

Json Panel(Rgba color, bool catchesPresses) {
  return Json{{"type", "Image"}, {"color", ToJson(color)}, {"raycastTarget", catchesPresses}};
}

}  // namespace

Node Canvas() {
  Node canvas("Canvas");
  canvas.Add({{"type", "Canvas"}, {"referenceResolution", Json::array({1080, 1920})}});
  canvas.Add(Stretch());
  // The stored coins, top right; the reward counts up here and pops the display.
  Node coins("CoinDisplay");
  coins.Id(kCoinDisplay)
      .Add(Rect(1, 1, -190, -110, 300, 100))
      .Add(Panel({0, 0, 0, 0.35}, false))
      .Add(Animation("CoinPop", false));
  Node coin("Coin");
  coin.Add(Rect(0, 0.5, 52, 0, 76, 76)).Add(Icon("CoinIcon"));
  coins.Child(coin);
  // The number sits right of the coin.
  Json numberRect = Stretch();
  numberRect["offset"] = Json::array({40, 0});
  Node coinText("CoinText");
  coinText.Id(kCoinText).Add(numberRect).Add(Text("0", 60, {1, 0.85, 0.2, 1}, "MiddleCenter"));
  coins.Child(coinText);
  canvas.Child(coins);
  // The level number, the player's stack and every car's progress (hand-authored template).
  canvas.Child(Node::Instance("LevelHud"));
  // Shown in the first level only; it hides at the first touch or after a while.
  Node swipe("SwipeHint");
  swipe.Id(kSwipeHint).Active(false).Add(Stretch()).Add({{"type", "SwipeScreen"}});
  Node shade("Shade");
  // Low on the screen, clear of the player's car at the start.
  shade.Add(Rect(0.5, 0.19, 0, 0, 1080, 360)).Add(Panel({0, 0, 0, 0.45}, false));
  Node hint("HintText");
  // Short lines: none runs across the screen.
  hint.Add(Stretch()).Add(Text("HOLD TO DRIVE\nSLIDE TO STEER\nSWIPE ON A BRIDGE\nTO TURN BACK", 52,
                               {1, 1, 1, 1}, "MiddleCenter"));
  shade.Child(hint);
  swipe.Child(shade);
  canvas.Child(swipe);
  // Appears under the finger anywhere outside the other controls and the banner (a touch there
  // is the banner's), while there is play to steer.
  Node joystick("Joystick");
  joystick.Add(Stretch())
      .Add({{"type", "Joystick"}, {"radius", 120}})
      .Add({{"type", "JoystickGate"}})
      .Add({{"type", "BannerInset"}});
  canvas.Child(joystick);
  // The level panels (the menus' template), clear of the banner.
  Node panels("Panels");
  panels.Add(Stretch()).Add({{"type", "BannerInset"}});
  panels.Child(Node::Instance("LevelPanels"));
  canvas.Child(panels);
  // Ad pacing (with its wait message): the level end asks it for its interstitial.
  canvas.Child(Node::Instance("AdsShow"));
  return canvas;
}

}  // namespace levelbuilder::ui
