/*
 * Dresses a level button by comparing the index read from its object's name with the furthest
 * level reached.
 */
#include "game/ui/level_button.h"

#include <optional>
#include <string>

#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "game/ui/level_numbers.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace stackway {

void LevelButton::OnStart() {
  std::optional<int> level = LevelIndex(gameObject().name(), "LevelButton");
  // A name that yields no index leaves the button as the scene set it.
  if (!level) return;
  int furthest = PlayValues::Level();
  auto* button = GetComponent<sw::Button>();
  // With the furthest at 4, index 5 is locked, 3 is done and 4 is current and tinted.
  if (*level > furthest) {
    if (lockObject) lockObject->SetActive(true);
    if (button) button->interactable(false);
  }
  if (doneObject) doneObject->SetActive(*level < furthest);
  if (currentObject) currentObject->SetActive(*level == furthest);
  if (*level == furthest && button)
    if (sw::Graphic* face = button->targetGraphic()) face->color(currentColor);
  // Indices start at 0 and captions at 1.
  if (text) text->text(std::to_string(*level + 1));
}

void LevelButton::ExplainLock() {
  std::optional<int> level = LevelIndex(gameObject().name(), "LevelButton");
  if (level && lockedNote) lockedNote->Show(*level);
}

}  // namespace stackway
