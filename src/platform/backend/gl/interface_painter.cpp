#include "platform/backend/gl/interface_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace sw {
namespace {

UiRect Scaled(const UiRect& r, float s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

const Canvas* CanvasOf(const UiDrawItem& item) {
  const RectTransform* rect = item.source ? item.source->rectTransform() : nullptr;
  return rect ? rect->canvas() : nullptr;
}

// The images on a canvas's own object (the backdrop of a name tag), which the draw list's walk
// down from the canvas leaves out, as items covering the canvas.
std::vector<UiDrawItem> OwnImages(const Canvas& canvas, const UiDrawList& list) {
  std::vector<UiDrawItem> out;
  const auto* image = canvas.GetComponent<Image>();
  if (!image || !image->enabled() || !image->rectTransform()) return out;
  for (const UiDrawItem& item : list.items)
    if (item.source == image) return out;  // listed already
  UiDrawItem item;
  item.rect = ToScreen(canvas, CanvasRect(CanvasPlacement(canvas)));
  if (item.rect.width <= 0 || item.rect.height <= 0) return out;
  item.color = image->color();
  item.texture = image->sprite();
  item.source = image;
  out.push_back(item);
  return out;
}

// Flat shapes inside the screen (buttons, boxes, bars, dialogs) get rounded corners; those that
// reach an edge of the screen (backdrops, dimmers, top and bottom bars) stay square, or their
// corners would show as notches.
bool RoundsItsCorners(const UiRect& r) {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return r.x > 0.5f && r.y > 0.5f && r.x + r.width < w - 0.5f && r.y + r.height < h - 0.5f;
}

// Pixels per canvas unit of a world-space canvas where it hangs, measured across the camera's
// view, so the way the canvas is turned plays no part; 0 when it is not in view.
float FacingPixelsPerUnit(const Canvas& canvas) {
  const Camera* camera = canvas.eventCamera();
  if (!camera) return 0;
  Vector3 at = canvas.transform().position();
  Vector3 a = camera->WorldToScreenPoint(at);
  Vector3 b = camera->WorldToScreenPoint(at + camera->transform().right());
  if (a.z <= 0 || b.z <= 0) return 0;
  return Vector2::Distance(Vector2(a), Vector2(b)) * std::abs(canvas.transform().lossyScale().x);
}

// A world-space element (a name label over a car) faces the camera whichever way its canvas is
// turned: the draw list's rectangle bounds the canvas plane as seen from the side, so the element
// keeps its own shape at its canvas's scale, hung from where its pivot shows.
UiDrawItem FacingTheCamera(const UiDrawItem& item) {
  const RectTransform* rect = item.source->rectTransform();
  const Canvas& canvas = *rect->canvas();
  float perUnit = FacingPixelsPerUnit(canvas);
  if (perUnit <= 0) return item;
  // The canvas's own rectangle hangs from the canvas's pivot, the one its object stands on.
  bool own = &rect->gameObject() == &canvas.gameObject();
  Vector2 units = own ? canvas.size() : rect->rectSize();
  Vector2 size = units * perUnit;
  Vector3 pivot = own ? canvas.CanvasToScreen({rect->pivot.x * units.x, rect->pivot.y * units.y})
                      : rect->position();
  UiDrawItem out = item;
  out.rect = {pivot.x - rect->pivot.x * size.x, pivot.y - rect->pivot.y * size.y, size.x, size.y};
  if (const auto* label = dynamic_cast<const Text*>(item.source))
    out.fontSize = label->fontSize * perUnit;
  return out;
}

// A label's size in pixels per canvas unit, as the draw list measures it.
float PixelsPerUnit(const Text& label) {
  const RectTransform* rect = label.rectTransform();
  float unitsTall = rect->rectSize().y;
  return unitsTall > 0 ? rect->screenRect().height / unitsTall : 1;
}

}  // namespace

void InterfacePainter::Paint(const UiDrawList& list, float scale, double seconds) {
  InputField* field = InputField::focused();
  caretLabel_ = field ? field->textComponent.get() : nullptr;
  caret_ = {};
  bool caretPlaced = false;
  const std::vector<Canvas*>& canvases = Canvas::All();
  for (bool world : {true, false}) {
    for (const Canvas* canvas : canvases) {
      if ((canvas->renderMode == RenderMode::WorldSpace) != world) continue;
      auto paint = [&](const UiDrawItem& item) {
        PaintItem(world ? FacingTheCamera(item) : item, scale, world);
        caretPlaced = caretPlaced || (caretLabel_ && item.source == caretLabel_);
      };
      for (const UiDrawItem& item : OwnImages(*canvas, list))
        paint(item);
      for (const UiDrawItem& item : list.items)
        if (CanvasOf(item) == canvas) paint(item);
    }
  }
  if (caretLabel_ && !caretPlaced) {
    // An empty field shows no label (its placeholder instead): the caret sits where text starts.
    const Text* label = caretLabel_;
    if (!label->visible()) return;
    LabelLook look{label->fontSize * PixelsPerUnit(*label) * scale, label->alignment,
                   label->fontStyle, label->color()};
    caret_ = text_.Draw("", Scaled(label->rectTransform()->screenRect(), scale), look);
  }
  if (caretLabel_) PaintCaret(scale, seconds);
}

void InterfacePainter::PaintItem(const UiDrawItem& item, float scale, bool inWorld) {
  UiRect r = Scaled(item.rect, scale);
  if (item.kind == UiDrawItem::Kind::Label) {
    LabelLook look{item.fontSize * scale, item.alignment, item.fontStyle, item.color};
    LabelPainter::Caret end = text_.Draw(item.text, r, look);
    if (item.source && item.source == caretLabel_) caret_ = end;
    return;
  }
  if (item.texture) {
    painter_.Picture(r, *item.texture, item.color);
    return;
  }
  float radius = 0;
  if (inWorld || RoundsItsCorners(item.rect))
    radius = std::min(std::min(r.width, r.height) * 0.22f, 24 * scale);
  painter_.Shape(r, item.color, radius);
}

void InterfacePainter::PaintCaret(float scale, double seconds) {
  if (std::fmod(seconds, 1.0) >= 0.6 || caret_.lineHeight <= 0) return;
  float h = caret_.lineHeight;
  float width = std::max(2 * scale, h * 0.06f);
  painter_.Shape({caret_.baseline.x + width, caret_.baseline.y - h * 0.2f, width, h * 0.95f},
                 caretLabel_->color());
}

}  // namespace sw
