#include "level_ui.h"

#include "engine_components.h"

namespace levelbuilder::ui {

// The interface room has no canvas, text or image components yet; these objects hold the
// places (and the components that exist) so the level and the panels can be filled in.
Node Canvas() {
  Node canvas("Canvas");
  Node coins("CoinDisplay");
  coins.Id(kCoinDisplay).Add(Animation("CoinPop", false));
  Node coinText("CoinText");
  coinText.Id(kCoinText);
  coins.Child(coinText);
  canvas.Child(coins);
  Node swipe("SwipeHint");
  swipe.Id(kSwipeHint).Active(false).Add({{"type", "SwipeScreen"}});
  canvas.Child(swipe);
  Node joystick("Joystick");
  joystick.Add({{"type", "Joystick"}, {"radius", 120}});
  canvas.Child(joystick);
  canvas.Child(Node("Panels"));
  return canvas;
}

}  // namespace levelbuilder::ui
