#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_over_control.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_layout.h"

namespace sw {
namespace {

struct Held {
  int fingerId;
  Ref<Selectable> control;
};

struct State {
  // Room for every finger, a few clicks inside clicks and an object's components from the
  // start, so no press in play grows them.
  State() {
    held.reserve(10);
    scopes.reserve(4);
    listeners.reserve(16);
  }
  std::vector<Held> held;
  std::vector<Ref<GameObject>> scopes;  // innermost last
  Ref<GameObject> selected;
  std::vector<Ref<Component>> listeners;  // kept from press to press
};

State& state() {
  static State s;
  return s;
}

// The control a press on `hit` reaches: the nearest one at or above it, below its canvas.
Selectable* ControlFor(const Graphic& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled())
      return s;
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void Press(const Touch& touch) {
  Graphic* hit = EventSystem::RaycastTop(touch.position);
  Selectable* control = hit ? ControlFor(*hit) : nullptr;
  // A press anywhere but on the input being edited ends that edit.
  if (InputField* editing = InputField::focused(); editing && editing != control)
    InputField::Submit();
  if (!hit) return;
  GameObject& receiver = control ? control->gameObject() : hit->gameObject();
  PointerEvent event{touch.fingerId, touch.position};
  // Copies: a receiver may add or remove components while it hears the press.
  std::vector<Ref<Component>>& listeners = state().listeners;
  listeners.clear();
  for (const auto& c : receiver.components())
    listeners.emplace_back(c.get());
  for (const auto& c : listeners)
    if (Component* live = c.get(); live && live->isActiveAndEnabled()) live->OnPointerDown(event);
  if (control && control->interactable() && control->isActiveAndEnabled()) {
    control->PointerDown();
    state().held.push_back({touch.fingerId, control});
  }
}

void Release(const Touch& touch, bool canceled) {
  auto& held = state().held;
  auto it = std::find_if(held.begin(), held.end(),
                         [&](const Held& h) { return h.fingerId == touch.fingerId; });
  if (it == held.end()) return;
  Ref<Selectable> control = it->control;
  held.erase(it);
  Selectable* c = control.get();
  if (!c) return;
  c->PointerUp(!canceled && EventSystem::ControlAt(touch.position) == c);
}

}  // namespace

EventSystem::EventSystem() {
  PointerOverControl::Register(this,
                               [](Vector2 position) { return RaycastTop(position) != nullptr; });
}

EventSystem::~EventSystem() {
  PointerOverControl::Unregister(this);
  Reset();
}

void EventSystem::BeginFrame() {
  Process(Input::touches());
}

void EventSystem::SceneUnloaded() {
  Reset();
}

void EventSystem::Process(const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) Press(t);
    if (t.phase == TouchPhase::Ended) Release(t, false);
    if (t.phase == TouchPhase::Canceled) Release(t, true);
  }
}

GameObject* EventSystem::currentSelectedGameObject() {
  auto& scopes = state().scopes;
  if (!scopes.empty()) return scopes.back().get();
  return state().selected.get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  state().selected = selected;
}

Graphic* EventSystem::RaycastTop(Vector2 screen) {
  const std::vector<Canvas*>& canvases = Canvas::All();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    // Later elements draw over earlier ones: the last target met under the point is on top.
    Graphic* top = nullptr;
    WalkCanvas(**c, [&top, screen](const PlacedElement& e) {
      if (!e.screen.Contains(screen)) return;
      for (const auto& component : e.object->components())
        if (auto* g = dynamic_cast<Graphic*>(component.get());
            g && g->enabled() && g->raycastTarget())
          top = g;
    });
    if (top) return top;
  }
  return nullptr;
}

Selectable* EventSystem::ControlAt(Vector2 screen) {
  Graphic* hit = RaycastTop(screen);
  return hit ? ControlFor(*hit) : nullptr;
}

void EventSystem::Reset() {
  state().held.clear();
  state().scopes.clear();
  state().selected.reset();
}

EventSystem::SelectionScope::SelectionScope(GameObject& selected) {
  state().scopes.emplace_back(&selected);
}

EventSystem::SelectionScope::~SelectionScope() {
  if (!state().scopes.empty()) state().scopes.pop_back();
}

}  // namespace sw
