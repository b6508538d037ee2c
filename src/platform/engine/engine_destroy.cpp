// The engine's destruction: delayed and queued destroys, whole trees with their hooks, and the
// lists closing up afterwards. Tree walks and the destroy queue use lists the engine keeps, so
// objects destroyed in play make no heap calls for the bookkeeping.
#include <algorithm>

#include "platform/engine/engine.h"

namespace sw {
namespace {

void AppendTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children())
    AppendTree(child->gameObject(), out);
}

}  // namespace

std::vector<GameObject*> Engine::TreeOf(GameObject& root) {
  std::vector<GameObject*> all;
  if (!spareTreeLists_.empty()) {
    all = std::move(spareTreeLists_.back());
    spareTreeLists_.pop_back();
  }
  AppendTree(root, all);
  return all;
}

void Engine::GiveBack(std::vector<GameObject*> list) {
  list.clear();
  spareTreeLists_.push_back(std::move(list));
}

// Runs no disable or destroy hooks. It also works on components that were never registered, since
// Unlist blanks a slot only if it holds that very component. The root leaves its parent first, so
// the parent keeps no pointer to a freed child.
void Engine::DiscardTree(GameObject& root) {
  std::vector<GameObject*> all = TreeOf(root);
  if (Transform* p = root.transform().parent()) p->DetachChild(&root.transform());
  for (GameObject* go : all) {
    for (auto& c : go->components_) {
      c->MarkDestroyed();
      Unlist(*c);
    }
    go->MarkDestroyed();
    objects_[go->engineIndex_].reset();
  }
  GiveBack(std::move(all));
  needsCompaction_ = true;
}

// Without a delay the object is only marked and queued, and it lives until ProcessDestroys; the
// mark makes a second request do nothing. A Transform is refused on its own, because it goes with
// its object.
void Engine::DestroyLater(Object& object, float delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(&object), time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    if (go->destroyPending_ || go->template_) return;
    go->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->destroyPending_ || dynamic_cast<Transform*>(c)) return;
    // From here on GetComponent passes this component over, although it still exists.
    c->destroyPending_ = true;
  } else {
    return;  // assets live for the run
  }
  destroyQueue_.push_back(Ref<Object>(&object));
}

void Engine::ProcessDestroys() {
  // Destroy hooks may destroy more; keep going until the queue is empty. The batch being
  // destroyed and the queue trade their kept rooms.
  while (!destroyQueue_.empty()) {
    // Hooks push onto destroyQueue_ while the batch is being walked, so the two must be separate
    // vectors.
    std::vector<Ref<Object>> batch = std::move(destroyBatch_);
    batch.swap(destroyQueue_);
    // If a parent and its child are both queued, destroying the parent takes the child too; the
    // child's reference is then empty and is skipped.
    for (auto& r : batch)
      if (Object* o = r.get()) DestroyNow(*o);
    batch.clear();
    destroyBatch_ = std::move(batch);
  }
}

void Engine::DestroyNow(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyTree(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*c);
  }
}

// A component that was never created gets neither hook. The engine's lists hold bare pointers, so
// the component is unlisted before the erase frees it; c must not be used after that.
void Engine::DestroyComponent(Component& c) {
  GameObject& go = c.gameObject();
  StopRoutines(c);
  CancelInvokes(c);
  if (c.created_ && c.enabled_ && go.activeInHierarchy()) c.OnDisabled();
  if (c.created_) c.OnDestroyed();
  c.MarkDestroyed();
  Unlist(c);
  auto& list = go.components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }),
             list.end());
}

// Works in passes over the whole tree. For a parent with one child the order is parent OnDisabled,
// child OnDisabled, parent OnDestroyed, child OnDestroyed. The component loops go by index because
// a hook may add components.
void Engine::DestroyTree(GameObject& root) {
  std::vector<GameObject*> all = TreeOf(root);
  for (GameObject* go : all)
    go->destroyPending_ = true;
  // Every hook runs while the whole tree is still alive.
  for (GameObject* go : all) {
    bool active = go->activeInHierarchy();
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      StopRoutines(*c);
      CancelInvokes(*c);
      if (c->created_ && c->enabled_ && active) c->OnDisabled();
    }
  }
  for (GameObject* go : all)
    for (size_t i = 0; i < go->components_.size(); ++i)
      if (go->components_[i]->created_) go->components_[i]->OnDestroyed();
  if (Transform* p = root.transform().parent(); p && !p->gameObject().destroyed())
    p->DetachChild(&root.transform());
  // Everything is marked destroyed and unlisted before the first object is freed in the next loop.
  for (GameObject* go : all) {
    for (auto& c : go->components_) {
      c->MarkDestroyed();
      Unlist(*c);
    }
    go->MarkDestroyed();
  }
  for (GameObject* go : all)
    objects_[go->engineIndex_].reset();
  GiveBack(std::move(all));
  needsCompaction_ = true;
}

// Closes the gaps and keeps the order, so hooks go on running in the same sequence: A, null, B
// becomes A, B, and B's index drops from 2 to 1. It must not run while a loop is indexing these
// lists.
void Engine::Compact() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  size_t n = 0;
  for (auto& o : objects_) {
    if (!o) continue;
    o->engineIndex_ = n;
    // Before the first gap this moves a pointer onto itself, which unique_ptr allows.
    objects_[n++] = std::move(o);
  }
  objects_.resize(n);
  // The member pointer picks which slot field to renumber, as each list has its own.
  auto closeUp = [](std::vector<Component*>& list, size_t Component::*slot) {
    size_t k = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->*slot = k;
      list[k++] = c;
    }
    list.resize(k);
  };
  closeUp(components_, &Component::engineIndex_);
  closeUp(frameHooks_, &Component::frameSlot_);
  closeUp(physicsStepHooks_, &Component::physicsStepSlot_);
}

}  // namespace sw
