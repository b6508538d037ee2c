#include "game/ui/name_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/cars/car.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "game/ui/name_tag_layout.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace stackway {
namespace {

// How far ahead of the car, along the world's forward axis, every label looks.
constexpr float kLookAhead = 15;
// Pixels a tag keeps from the screen's edges.
constexpr float kScreenMargin = 8;

}  // namespace

void NameText::OnStart() {
  ui_ = &sw::SceneService<UiContext>();
  ui_->nameTags.tags.emplace_back(this);
  if (sw::Transform* parent = transform().parent()) {
    label_ = parent;
    home_ = parent->localPosition();
    if (auto* canvas = parent->gameObject().GetComponent<sw::Canvas>())
      canvas->worldCamera = sw::Camera::main();
    plate = parent->gameObject().GetComponent<sw::Image>();
  }
  text = GetComponent<sw::Text>();
  if (!text) return;
  sw::GameObject& car = transform().root().gameObject();
  if (Car* player = car.GetComponent<Car>()) {
    text->text(Progress::PlayerName());
    player->nameText = text;
    return;
  }
  std::vector<std::string>& names = sw::SceneService<LevelContext>().carNames;
  if (names.empty()) {
    sw::Debug::LogError("NameText: no rival name left for " + car.name() +
                        "; the level needs a name for every rival");
    return;
  }
  int pick = sw::Random::Range(0, static_cast<int>(names.size()));
  text->text(names[static_cast<size_t>(pick)]);
  names.erase(names.begin() + pick);
}

void NameText::OnFrame() {
  // The finish run hides the name; an empty plate would float over the car.
  if (plate) plate->enabled(text && text->enabled() && !text->text().empty());
  sw::Vector3 ahead = transform().root().position() + sw::Vector3(0, 0, kLookAhead);
  sw::Tween::LookAt(transform(), ahead, 0);
  if (ui_ && ui_->nameTags.laidOutFrame != sw::Time::frameCount()) LayOutTags(*ui_);
}

void NameText::LayOutTags(UiContext& ui) {
  SceneNameTags& t = ui.nameTags;
  t.laidOutFrame = sw::Time::frameCount();
  std::erase_if(t.tags, [](const sw::Ref<NameText>& tag) { return !tag; });  // cars gone
  const sw::Camera* camera = sw::Camera::main();
  if (!camera) return;
  const sw::Vector3 right = camera->transform().right(), up = camera->transform().up();
  const sw::Vector2 screen{static_cast<float>(sw::Screen::width()),
                           static_cast<float>(sw::Screen::height())};
  t.boxes.clear();
  t.labels.clear();
  t.worldPerPixel.clear();
  for (const sw::Ref<NameText>& ref : t.tags) {
    NameText& tag = *ref.get();
    sw::Transform* label = tag.label_.get();
    const sw::RectTransform* rect = tag.plate ? tag.plate->rectTransform() : nullptr;
    if (!label || !rect || !tag.plate->enabled() || !tag.isActiveAndEnabled()) continue;
    label->localPosition(tag.home_);  // measured where it stands of itself
    const sw::Vector3 centre = label->position();
    const sw::Vector3 at = camera->WorldToScreenPoint(centre);
    if (at.z <= 0) continue;
    // The plate's box on the screen, from its corners (the car may lean it), and how far a
    // world unit in the camera's plane moves it there.
    sw::Vector2 low{at.x, at.y}, high = low;
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f}) {
        const sw::Vector3 corner{x * rect->size.x, y * rect->size.y, 0};
        const sw::Vector3 p = camera->WorldToScreenPoint(label->TransformPoint(corner));
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
      }
    const sw::Vector2 perUnit{std::abs(camera->WorldToScreenPoint(centre + right).x - at.x),
                              std::abs(camera->WorldToScreenPoint(centre + up).y - at.y)};
    if (perUnit.x <= 0 || perUnit.y <= 0 || high.x <= low.x || high.y <= low.y) continue;
    // A tag wholly off the screen goes with its car: pulled in, it would float over nothing.
    if (high.x < 0 || low.x > screen.x || high.y < 0 || low.y > screen.y) continue;
    t.boxes.push_back({(low + high) / 2, (high - low) / 2});
    t.labels.push_back(label);
    t.worldPerPixel.push_back({1 / perUnit.x, 1 / perUnit.y});
  }
  const std::vector<sw::Vector2>& offsets = t.layout.LayOut(t.boxes, screen, kScreenMargin);
  for (size_t i = 0; i < t.labels.size(); ++i) {
    const sw::Vector2 moved{offsets[i].x * t.worldPerPixel[i].x,
                            offsets[i].y * t.worldPerPixel[i].y};
    t.labels[i]->position(t.labels[i]->position() + right * moved.x + up * moved.y);
  }
}

}  // namespace stackway
