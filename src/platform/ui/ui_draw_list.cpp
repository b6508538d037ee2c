/*
 * Turns the layout walk of the canvases into one flat list of draw items. Each placed element's
 * enabled graphics go through Add, which appends a quad or a label, or nothing when there is
 * nothing to show. Items keep the order of the walk, which is what puts children over their
 * parents.
 */
#include "platform/ui/ui_draw_list.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"

namespace sw {
namespace {

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void Add(UiDrawList& list, const Graphic& g, const PlacedElement& e) {
  if (e.screen.width <= 0 || e.screen.height <= 0) return;
  UiDrawItem item;
  item.rect = e.screen;
  // A control tints its target alone: a pressed button darkens its image, while a caption below
  // it, which has the same control, is multiplied by white and keeps its colour.
  Color tint = e.control && e.control->targetGraphic() == &g ? e.control->tint() : Color::white();
  item.color = Multiply(g.color(), tint);
  item.source = &g;
  if (const auto* image = dynamic_cast<const Image*>(&g)) {
    item.kind = UiDrawItem::Kind::Quad;
    item.texture = image->sprite();
  } else if (const auto* label = dynamic_cast<const Text*>(&g)) {
    if (label->text().empty()) return;
    item.kind = UiDrawItem::Kind::Label;
    item.text = label->text();
    // The label's pixels per canvas unit, from how tall its rectangle shows.
    float perUnit = e.size.y > 0 ? e.screen.height / e.size.y : 1;
    // Canvas and element scale both reach the font this way: a rectangle 100 units tall shown 50
    // pixels tall gives 0.5, so size 48 becomes 24.
    item.fontSize = label->fontSize * perUnit;
    item.alignment = label->alignment;
    item.fontStyle = label->fontStyle;
  } else {
    return;
  }
  list.items.push_back(std::move(item));
}

}  // namespace

const UiDrawItem* UiDrawList::FindLabel(const std::string& text) const {
  // The result points into items, so it is valid only while the list lives and items does not
  // grow.
  for (const auto& item : items)
    if (item.kind == UiDrawItem::Kind::Label && item.text == text) return &item;
  return nullptr;
}

UiDrawList BuildUiDrawList() {
  UiDrawList list;
  for (Canvas* canvas : Canvas::All()) {
    WalkCanvas(*canvas, [&list](const PlacedElement& e) {
      for (const auto& c : e.object->components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) Add(list, *g, e);
    });
  }
  return list;
}

}  // namespace sw
