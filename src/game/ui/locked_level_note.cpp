#include "game/ui/locked_level_note.h"

#include <fmt/format.h>

#include "platform/ui/text.h"

namespace stackway {

std::string LockedLevelNote::Line(int level) {
  // Level numbers on screen count from 1: index `level` is number level + 1.
  return fmt::format("WIN LEVEL {} TO UNLOCK LEVEL {}", level, level + 1);
}

void LockedLevelNote::Show(int level) {
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<sw::Text>(true)) text->text(Line(level));
  label->SetActive(true);
  CancelInvoke();
  Invoke("Hide", kShownFor);
}

void LockedLevelNote::Hide() {
  if (label) label->SetActive(false);
}

}  // namespace stackway
