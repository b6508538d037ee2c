// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"

namespace sw {

// An object's components, in recycled memory like the objects themselves.
using ComponentList =
    std::vector<std::unique_ptr<Component>, recycled::Allocator<std::unique_ptr<Component>>>;

class GameObject final : public Object {
 public:
  // A new empty object at the origin of the active scene.
  static GameObject* Create(std::string name = "GameObject");
  ~GameObject() override;

  [[nodiscard]] Transform& transform() const { return *transform_; }

  [[nodiscard]] const std::string& tag() const { return tag_; }
  void tag(std::string t) { tag_ = std::move(t); }
  [[nodiscard]] bool CompareTag(std::string_view t) const { return tag_ == t; }
  [[nodiscard]] int layer() const { return layer_; }
  void layer(int l) {
    if (l == layer_) return;
    layer_ = l;
    transform_->Changed();  // the physics world keeps colliders' layers
  }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  // Active itself, live in the scene, and every ancestor too (kept up to date on each change).
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Templates are the loaded originals that clones are made from; they never run.
  [[nodiscard]] bool isTemplate() const { return template_; }
  [[nodiscard]] bool persistent() const { return persistent_; }
  [[nodiscard]] bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), ComponentKind::Of<T>());
    return raw;
  }
  // Adds a component made elsewhere (by the loader's factory) of the class `kind` describes.
  Component* Attach(std::unique_ptr<Component> component, const ComponentKind& kind);

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending()) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending()) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first; inactive children only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (!includeInactive && !child->gameObject().activeSelf()) continue;
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // The same into a list the caller keeps (emptied first), for look-ups made in play.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren(out, includeInactive);
  }
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  [[nodiscard]] const ComponentList& components() const { return components_; }

  // First active object of the active scene with this tag, or nullptr.
  [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
  [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // First active object with this name, or nullptr.
  [[nodiscard]] static GameObject* Find(std::string_view name);

 private:
  friend class Engine;
  friend class Transform;
  friend class ObjectFactory;
  friend void Destroy(Object*, float);
  friend void DontDestroyOnLoad(GameObject*);
  explicit GameObject(std::string name, bool isTemplate);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) return;
    for (auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }
  // Runs enable/disable and creation hooks after the object's activity in the hierarchy changed.
  void HierarchyActivityChanged(bool wasActive);
  // Brings activeInHierarchy up to date here and, where it changed, below.
  void RefreshActivity();
  void ActivateSubtree();
  void DeactivateSubtree();

  Transform* transform_;
  ComponentList components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool template_ = false;
  bool persistent_ = false;
  bool destroyPending_ = false;
  bool registered_ = false;  // known to the engine's scene lists
  bool activeInHierarchy_ = false;
  size_t engineIndex_ = 0;
};

// Destroys a game object (with its children) or a single component at the end of the frame,
// or after `delay` seconds of game time.
void Destroy(Object* object, float delay = 0);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Clones a template or a scene object tree; references inside the tree are remapped to the
// clone's own parts and creation hooks run at once. With a parent and no pose, the clone keeps
// the original's local pose under the parent (or its world pose if `inWorldSpace`).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool inWorldSpace = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones the object carrying `component` and returns the clone's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& component, Vector3 position,
                                                        Quaternion rotation,
                                                        Transform* parent = nullptr) {
  // The clone's matching component is the one with the same rank among its T components.
  auto originals = component.gameObject().template GetComponents<T>();
  size_t rank = 0;
  while (rank < originals.size() && originals[rank] != &component)
    ++rank;
  GameObject* clone = Instantiate(component.gameObject(), position, rotation, parent);
  auto copies = clone->GetComponents<T>();
  return rank < copies.size() ? copies[rank] : nullptr;
}

}  // namespace sw
