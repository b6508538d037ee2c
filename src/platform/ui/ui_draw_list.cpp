#include "platform/ui/ui_draw_list.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace sw {
namespace {

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The tint of the control whose target graphic this is, if any.
Color TintOf(const Graphic& g) {
  for (Transform* t = &g.transform(); t; t = t->parent()) {
    if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled())
      return s->targetGraphic() == &g ? s->tint() : Color::white();
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return Color::white();
}

void Add(UiDrawList& list, const Graphic& g) {
  UiDrawItem item;
  item.rect = g.rectTransform()->screenRect();
  if (item.rect.width <= 0 || item.rect.height <= 0) return;
  item.color = Multiply(g.color(), TintOf(g));
  item.source = &g;
  if (const auto* image = dynamic_cast<const Image*>(&g)) {
    item.kind = UiDrawItem::Kind::Quad;
    item.texture = image->sprite();
  } else if (const auto* label = dynamic_cast<const Text*>(&g)) {
    if (label->text().empty()) return;
    item.kind = UiDrawItem::Kind::Label;
    item.text = label->text();
    // The label's pixels per canvas unit, from how tall its rectangle shows.
    float unitsTall = label->rectTransform()->rectSize().y;
    float perUnit = unitsTall > 0 ? item.rect.height / unitsTall : 1;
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
  for (const auto& item : items)
    if (item.kind == UiDrawItem::Kind::Label && item.text == text) return &item;
  return nullptr;
}

UiDrawList BuildUiDrawList() {
  UiDrawList list;
  for (Canvas* canvas : Canvas::All()) {
    for (Graphic* g : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
      if (!g->visible() || g->rectTransform()->canvas() != canvas) continue;
      Add(list, *g);
    }
  }
  return list;
}

}  // namespace sw
