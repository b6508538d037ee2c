// What the interface shows this frame, flattened for a renderer: rectangles and text labels in
// screen pixels (origin lower-left), in drawing order (later items over earlier ones). Colours
// already carry the tint of their control's state. Headless nothing draws it; tests read it.
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sw {

class Texture;
class Graphic;

struct UiDrawItem {
  enum class Kind { Quad, Label };
  Kind kind = Kind::Quad;
  UiRect rect;
  Color color = Color::white();
  Texture* texture = nullptr;  // quads: the picture, or nullptr for a plain colour
  // Labels:
  std::string text;
  float fontSize = 0;  // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;
  const Graphic* source = nullptr;  // the element drawn
};

struct UiDrawList {
  std::vector<UiDrawItem> items;

  // The first label showing exactly `text`, or nullptr (tests and the bot read the screen).
  [[nodiscard]] const UiDrawItem* FindLabel(const std::string& text) const;
};

// Everything the enabled canvases show now.
UiDrawList BuildUiDrawList();

}  // namespace sw
