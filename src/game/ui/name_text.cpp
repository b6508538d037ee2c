#include "game/ui/name_text.h"

#include <string>
#include <vector>

#include "game/cars/car.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace stackway {
namespace {

// How far ahead of the car, along the world's forward axis, every label looks.
constexpr float kLookAhead = 15;

}  // namespace

void NameText::OnStart() {
  if (sw::Transform* parent = transform().parent()) {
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
}

}  // namespace stackway
