// The garage's colour choice: one shared car material takes the colour's body texture, so every
// model in the showroom shows it; a fixed-colour car shows only its own colour's button, in the
// middle of the row.
#include <cstddef>

#include "game/core/car_complete.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/progress/progress.h"
#include "game/ui/garage_scene.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"

namespace stackway {
namespace {

constexpr float kPointerSlide = 0.1f;  // seconds
}  // namespace

void GarageScene::ChangeColor(int id) {
  // A colour button's own press always stores the choice.
  ChangeColor(id, true);
}

void GarageScene::ChangeColor(int id, bool saveProgress) {
  ColorManager* colors = sw::SceneService<LevelContext>().colors.get();
  if (colors && colors->materialCar && id >= 0 && id < static_cast<int>(colors->textureCars.size()))
    colors->materialCar->mainTexture(colors->textureCars[id].get());
  MovePointer(id, sw::EventSystem::currentSelectedGameObject() != nullptr);
  if (saveProgress) {
    Progress::ColorChoice(id);
    selectedOldColor = id;
  }
}

void GarageScene::SolveOnlyColors() {
  const auto& car = ConfigAsset<CarComplete>().GetCarEdits(this->id);
  int own = static_cast<int>(car.gameColor);
  for (size_t c = 0; c < colorButtons.size(); ++c)
    if (colorButtons[c])
      colorButtons[c]->SetActive(!car.onlyOneColor || static_cast<int>(c) == own);
  CentreColorButtons();
  int color = car.onlyOneColor ? own : selectedOldColor;
  MovePointer(color, false);
  ChangeColor(color, false);
}

sw::RectTransform* GarageScene::ColorButtonRect(size_t color) const {
  const sw::Ref<sw::GameObject>& button = colorButtons[color];
  return button ? button->GetComponent<sw::RectTransform>() : nullptr;
}

void GarageScene::CentreColorButtons() {
  // The places with every button shown, taken before any button moves.
  if (colorHomes.empty())
    for (size_t c = 0; c < colorButtons.size(); ++c)
      if (sw::RectTransform* rect = ColorButtonRect(c)) colorHomes.emplace(c, rect->position());
  sw::Vector3 all, some;
  int shown = 0;
  for (const auto& [c, home] : colorHomes) {
    all += home;
    if (colorButtons[c]->activeSelf()) {
      some += home;
      ++shown;
    }
  }
  if (shown == 0) return;
  // The shown ones move together so that their middle is the whole row's.
  sw::Vector3 shift =
      all / static_cast<float>(colorHomes.size()) - some / static_cast<float>(shown);
  for (const auto& [c, home] : colorHomes)
    if (sw::RectTransform* rect = ColorButtonRect(c); rect && colorButtons[c]->activeSelf())
      rect->position(home + shift);
}

void GarageScene::MovePointer(int color, bool slide) {
  if (!pointerColor || color < 0 || color >= static_cast<int>(colorButtons.size()) ||
      !colorButtons[color])
    return;
  auto* button = colorButtons[color]->GetComponent<sw::RectTransform>();
  if (!button) return;
  sw::Tween::KillAll(*pointerColor);
  if (slide)
    sw::Tween::Move(*pointerColor, button->position(), kPointerSlide);
  else
    pointerColor->position(button->position());
}

}  // namespace stackway
