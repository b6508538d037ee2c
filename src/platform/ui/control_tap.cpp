/*
 * Finds a control by its object's name and queues a scripted tap at its centre. TapControl gets
 * the point from ControlCentre, which takes the control from FindControl and confirms through
 * EventSystem::ControlAt that a press there lands on that same control.
 */
#include "platform/ui/control_tap.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace sw {

namespace {

// The last enabled control named `name` at or below `t`, in drawing order, into `found`.
void FindNamed(const Transform& t, std::string_view name, Selectable*& found) {
  const GameObject& go = t.gameObject();
  // An inactive object ends the search of its whole subtree.
  if (!go.activeInHierarchy()) return;
  if (go.name() == name)
    for (const auto& c : go.components())
      if (auto* s = dynamic_cast<Selectable*>(c.get());
          s && !s->destroyPending() && s->isActiveAndEnabled())
        found = s;
  // Children come after their parent and overwrite `found`, so the last match drawn wins.
  for (const Transform* child : t.children())
    FindNamed(*child, name, found);
}

}  // namespace

Selectable* FindControl(std::string_view objectName) {
  Selectable* found = nullptr;
  for (Canvas* canvas : Canvas::All())
    FindNamed(canvas->transform(), objectName, found);
  return found;
}

std::optional<Vector2> ControlCentre(std::string_view objectName) {
  Selectable* control = FindControl(objectName);
  auto* rect = control ? control->GetComponent<RectTransform>() : nullptr;
  if (!rect || !rect->canvas()) return std::nullopt;
  Vector2 centre = rect->screenRect().center();
  if (EventSystem::ControlAt(centre) != control) return std::nullopt;
  return centre;
}

bool TapControl(std::string_view objectName, int holdFrames) {
  std::optional<Vector2> centre = ControlCentre(objectName);
  if (!centre) return false;
  Input::script().Tap(Time::frameCount() + 1, *centre, holdFrames);
  // True means queued, not clicked: a control that is not interactable can be tapped too, but
  // Press won't hold it.
  return true;
}

}  // namespace sw
