#include "game/ui/level_button.h"

#include <optional>
#include <string>

#include "game/progress/play_values.h"
#include "game/progress/prefbs.h"
#include "game/ui/level_numbers.h"
#include "platform/ui/button.h"

namespace stackway {

void LevelButton::OnStart() {
  std::optional<int> level = LevelIndex(gameObject().name(), "LevelButton");
  if (!level) return;
  if (*level > PlayValues::Level()) {
    if (lockObject) lockObject->SetActive(true);
    if (auto* button = GetComponent<sw::Button>()) button->interactable(false);
  }
  if (text) text->text(std::to_string(*level + 1));
}

}  // namespace stackway
