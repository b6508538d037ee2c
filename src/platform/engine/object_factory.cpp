/*
 * Clones an object tree in two passes: the first builds the nodes and records each original with
 * its copy in a CloneMap, the second redirects references through that map. Both forms of
 * Instantiate then link the clone to a parent if one is given and settle its pose. Activation
 * comes last, when the clone's place in the scene is final.
 */
#include "platform/engine/object_factory.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_caches.h"
#include "platform/engine/engine_internals.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace sw {
namespace {

GameObject* CloneNode(const GameObject& original, bool asTemplate, CloneMap& map) {
  GameObject* go = EngineInternals::NewObject(Engine::current(), original.name(), asTemplate);
  go->tag(original.tag());
  go->layer(original.layer());
  ObjectFactory::SetActiveSelf(*go, original.activeSelf());
  Transform& t = go->transform();
  t.localPosition(original.transform().localPosition());
  t.localRotation(original.transform().localRotation());
  t.localScale(original.transform().localScale());
  map.Add(&original, go);
  map.Add(&original.transform(), &t);
  for (const auto& c : original.components()) {
    // The new object already has a transform, and its pose was copied above.
    if (c.get() == &original.transform() || c->destroyPending()) continue;
    const TypeDesc* desc = TypeRegistry::Of(*c);
    if (!desc) {
      Debug::LogError(
          fmt::format("cannot clone a component of an undescribed type on '{}'", original.name()));
      continue;
    }
    std::unique_ptr<Object> made = desc->create();
    desc->CopyFields(*made, *c);
    auto* copy = static_cast<Component*>(made.release());
    // Set before Attach, so the component joins the object with the original's enabled state.
    ObjectFactory::SetEnabled(*copy, c->enabled());
    go->Attach(std::unique_ptr<Component>(copy), *desc->kind);
    map.Add(c.get(), copy);
  }
  for (Transform* child : original.transform().children()) {
    GameObject* cc = CloneNode(child->gameObject(), asTemplate, map);
    ObjectFactory::Link(*cc, *go);
  }
  return go;
}

void RemapNode(GameObject& go, const CloneMap& map) {
  for (const auto& c : go.components()) {
    if (c.get() == &go.transform()) continue;
    if (const TypeDesc* desc = TypeRegistry::Of(*c)) desc->RemapFields(*c, map);
  }
  for (Transform* child : go.transform().children())
    RemapNode(child->gameObject(), map);
}

}  // namespace

GameObject* ObjectFactory::CloneTree(const GameObject& original, bool asTemplate) {
  // The engine's kept map; a clone made while this one is made (by a constructor) starts empty.
  CloneMap& spare = EngineInternals::Caches(Engine::current()).spareCloneMap;
  CloneMap map = std::move(spare);
  // A nested clone takes a map that was already moved from, so it is cleared before use.
  map.Clear();
  GameObject* root = CloneNode(original, asTemplate, map);
  // This needs the whole map: a field in the first child may refer to the last one.
  RemapNode(*root, map);
  map.Clear();
  spare = std::move(map);
  return root;
}

void ObjectFactory::Link(GameObject& child, GameObject& parent) {
  Transform& c = child.transform();
  // Leaving the old parent first keeps the child in one list of children at a time.
  if (c.parent_) c.parent_->DetachChild(&c);
  c.parent_ = &parent.transform();
  parent.transform().children_.push_back(&c);
  c.Moved();
  child.RefreshActivity();
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool inWorldSpace) {
  GameObject* clone = ObjectFactory::CloneTree(original, false);
  Transform& t = clone->transform();
  if (parent) {
    ObjectFactory::Link(*clone, parent->gameObject());
    if (inWorldSpace) {
      // Linking keeps the local pose, so the world pose is set only once the parent is in place.
      t.position(original.transform().position());
      t.rotation(original.transform().rotation());
    }
  } else {
    // Without a parent, local and world pose are the same. An unrotated, unscaled parent at x = 5
    // and a local x of 2 put the clone at 7. Its scale stays the original's local one.
    t.localPosition(original.transform().position());
    t.localRotation(original.transform().rotation());
  }
  EngineInternals::Activate(Engine::current(), *clone);
  return clone;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  GameObject* clone = ObjectFactory::CloneTree(original, false);
  // Linked before the pose is set, since position and rotation are given in world space and
  // linking later would shift them by the parent's own pose.
  if (parent) ObjectFactory::Link(*clone, parent->gameObject());
  clone->transform().position(position);
  clone->transform().rotation(rotation);
  EngineInternals::Activate(Engine::current(), *clone);
  return clone;
}

}  // namespace sw
