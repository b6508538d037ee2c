/*
 * Turns changes of activity in the object tree into component hooks. SetActive first lets
 * RefreshActivity settle the cached activeInHierarchy_ flags from the object downwards, and only
 * then does a second walk, parents before children, call the hooks, so a hook sees flags already
 * brought up to date. Attach and Component::enabled run the same hooks for a single component. The
 * look-ups by tag and name read the same cached flag.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_internals.h"
#include "platform/engine/log.h"

namespace sw {

// The transform is put in directly, not through Attach, so it is the first component; transform_
// only borrows what components_ owns.
GameObject::GameObject(std::string name, bool isTemplate) : template_(isTemplate) {
  this->name(std::move(name));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->kind_ = &ComponentKind::Of<Transform>();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  Engine& e = Engine::current();
  GameObject* go = EngineInternals::NewObject(e, std::move(name), false);
  EngineInternals::Activate(e, *go);
  return go;
}

void GameObject::RefreshActivity() {
  Transform* p = transform_->parent();
  // Only the parent's cached flag is read, so a parent must be refreshed before its children.
  // Switching off a child of an inactive parent leaves its flag false, and the walk stops there.
  bool now = activeSelf_ && !template_ && registered_ && (!p || p->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  activeInHierarchy_ = now;
  for (Transform* child : transform_->children())
    child->gameObject().RefreshActivity();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->kind_ = &kind;
  components_.push_back(std::move(component));
  // On an object not yet registered the component is only stored; created_ stays false, so
  // ActivateSubtree can run OnCreate later.
  if (registered_) {
    Engine& e = Engine::current();
    EngineInternals::RegisterComponent(e, *c);
    if (activeInHierarchy()) {
      c->created_ = true;
      c->OnCreate();
      if (c->enabled_ && !c->destroyPending_) c->OnEnabled();
    }
    EngineInternals::QueueStart(e, *c);
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Read before the change, since RefreshActivity overwrites the cached flag.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  HierarchyActivityChanged(wasActive);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
  RefreshActivity();
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (now) {
    ActivateSubtree();
  } else {
    DeactivateSubtree();
  }
}

void GameObject::ActivateSubtree() {
  if (!activeInHierarchy() || destroyPending_) return;
  Engine& e = Engine::current();
  // Index loop: a hook may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    if (!c->created_) {
      // Set before the hook, so that an activation nested inside OnCreate does not create the
      // component again.
      c->created_ = true;
      c->OnCreate();
    }
    // Asked again because OnCreate may have switched the object off.
    if (c->enabled_ && activeInHierarchy()) c->OnEnabled();
    if (!c->started_) EngineInternals::QueueStart(e, *c);
  }
  for (size_t i = 0; i < transform_->children().size(); ++i) {
    GameObject& child = transform_->children()[i]->gameObject();
    if (child.activeSelf_) child.ActivateSubtree();
  }
}

void GameObject::DeactivateSubtree() {
  Engine& e = Engine::current();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Routines stop even for disabled components; OnDisabled goes only to those created and
    // enabled.
    EngineInternals::StopRoutines(e, *c);
    if (c->created_ && c->enabled_ && !c->destroyPending_) c->OnDisabled();
  }
  for (size_t i = 0; i < transform_->children().size(); ++i) {
    GameObject& child = transform_->children()[i]->gameObject();
    // A child with its own flag off was inactive already and gets no second OnDisabled.
    if (child.activeSelf_) child.DeactivateSubtree();
  }
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::current().ForEachObject([&](GameObject& o) {
    // The walk is not cut short at a match; testing found first keeps the earliest one.
    if (!found && o.CompareTag(tag) && o.activeInHierarchy() && !o.destroyPending_) found = &o;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine::current().ForEachObject([&](GameObject& o) {
    if (o.CompareTag(tag) && o.activeInHierarchy() && !o.destroyPending_) out.push_back(&o);
  });
  return out;
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  Engine::current().ForEachObject([&](GameObject& o) {
    if (!found && o.name() == name && o.activeInHierarchy() && !o.destroyPending_) found = &o;
  });
  return found;
}

void Destroy(Object* object, float delay) {
  if (!IsAlive(object) || !Engine::exists()) return;
  EngineInternals::DestroyLater(Engine::current(), *object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object)) return;
  // Given a child, this marks the root of its tree instead.
  object->transform().root().gameObject().persistent_ = true;
}

void Component::enabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // Here only the flag is stored; ActivateSubtree reads it when the object becomes active.
  if (!created_ || destroyPending_ || !gameObject_->activeInHierarchy()) return;
  if (value) {
    OnEnabled();
    if (!started_) EngineInternals::QueueStart(Engine::current(), *this);
  } else {
    OnDisabled();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && gameObject_->activeInHierarchy();
}

Transform& Component::transform() const {
  return gameObject_->transform();
}

std::span<const std::unique_ptr<Component>> Component::Siblings() const {
  return gameObject_->components();
}

}  // namespace sw
