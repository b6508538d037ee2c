// The garage's colour choice: one shared car material takes the colour's body texture, so every
// model in the showroom shows it; a fixed-colour car shows only its own colour's button.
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
  int color = car.onlyOneColor ? own : selectedOldColor;
  MovePointer(color, false);
  ChangeColor(color, false);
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
