/*
 * Redraws the level's display from the cars' state on every frame. CollectCars rebuilds the car
 * list, player first, and a car's place in it selects the row, fill and label of the same index.
 * Progress and Whose then supply the bar's width and its mark. OnStart has to set the two context
 * pointers before OnFrame runs, since they are used unchecked.
 */
#include "game/ui/level_hud.h"

#include <algorithm>
#include <string>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/ui/level_numbers.h"
#include "game/ui/name_text.h"
#include "platform/engine/engine.h"

namespace stackway {
namespace {

// The cars' colours as the garage's colour buttons show them.
sw::Color UiColor(GameColors c) {
  switch (c) {
    case GameColors::Blue:
      return {0.18f, 0.48f, 0.96f, 1};
    case GameColors::Red:
      return {0.9f, 0.28f, 0.23f, 1};
    case GameColors::Yellow:
      return {0.96f, 0.77f, 0.09f, 1};
    case GameColors::Green:
      return {0.25f, 0.75f, 0.37f, 1};
    case GameColors::None:
      break;
  }
  return sw::Color::white();
}

// Every bar shows its car's colour from the start: a dot as long as the bar is tall.
constexpr float kStartDot = 26;

}  // namespace

void LevelHud::OnStart() {
  level_ = &sw::SceneService<LevelContext>();
  carsContext_ = &sw::SceneService<CarsContext>();
  std::optional<int> level = ActiveLevelIndex("LevelHud");
  if (levelText && level) levelText->text("LEVEL " + std::to_string(*level + 1));
  OnFrame();
}

void LevelHud::CollectCars() {
  // The list holds raw pointers, so it is rebuilt each frame from the references; a car that is
  // gone drops out and the bars after it move up.
  cars_.clear();
  if (const Car* player = carsContext_->player.get()) cars_.push_back(player);
  if (const LevelManager* level = level_->level.get())
    for (const auto& rival : level->enemies)
      if (const Enemy* e = rival.get()) cars_.push_back(e);
}

float LevelHud::Progress(const BaseCar& car) const {
  const LevelManager* level = level_->level.get();
  int last = level ? static_cast<int>(level->platforms.size()) - 1 : 0;
  // One platform or none leaves nothing to divide by. With 5 platforms `last` is 4, so a car at
  // index 2 stands at 0.5.
  if (last <= 0) return 0;
  return std::clamp(static_cast<float>(car.PlatformIndex()) / static_cast<float>(last), 0.0f, 1.0f);
}

std::string_view LevelHud::Whose(const BaseCar& car) const {
  if (&car == carsContext_->player.get()) return "YOU";
  const auto* name = car.gameObject().GetComponentInChildren<NameText>(true);
  return name ? name->Name() : std::string_view();
}

void LevelHud::OnFrame() {
  CollectCars();
  const std::vector<const BaseCar*>& cars = cars_;
  const Car* player = carsContext_->player.get();
  if (stackText) stackText->text(std::to_string(player ? player->GetBricksCount() : 0));
  if (stackIcon && player) stackIcon->color(UiColor(player->myColor));
  for (size_t i = 0; i < rows.size(); ++i) {
    bool shown = i < cars.size();
    if (rows[i] && rows[i]->activeSelf() != shown) rows[i]->SetActive(shown);
    // The fills and labels are lists of their own and may be shorter than the rows; a row without
    // one just goes without that part.
    sw::Image* fill = i < fills.size() ? fills[i].get() : nullptr;
    if (!shown) continue;
    if (sw::Text* label = i < labels.size() ? labels[i].get() : nullptr) {
      if (std::string_view whose = Whose(*cars[i]); label->text() != whose)
        label->text(std::string(whose));
      label->color(UiColor(cars[i]->myColor));
    }
    if (!fill) continue;
    fill->color(UiColor(cars[i]->myColor));
    // Half way along a 420 unit bar the width is 26 + 394 * 0.5 = 223; at the start the dot of 26
    // remains.
    if (sw::RectTransform* r = fill->rectTransform())
      r->size.x = kStartDot + (barWidth - kStartDot) * Progress(*cars[i]);
  }
}

}  // namespace stackway
