#pragma once
// A thing in the scene: a name, a tag, a layer, an active flag, a Transform and a list
// of components. Create objects with Scene::CreateObject (or GameObject::Create for the
// running scene), copy templates with Instantiate (engine/core/Objects.h), remove them
// with Destroy.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tr {

class GameObject final : public Object {
 public:
  ~GameObject() override;

  // A new active root object in the running scene (Engine::Current()).
  static GameObject& Create(std::string name);

  std::string name;
  std::string tag = "Untagged";

  int layer() const { return layer_; }
  // Layers are 0..31; other values are refused (logged) and the layer stays.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }
  bool isPersistent() const { return persistent_; }  // kept with DontDestroyOnLoad

  // Adds a component of type T. On an active object outside of a scene build, its Awake
  // and OnEnable run before this returns.
  template <class T>
  T& AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  // First component of type T (or derived from it, or implementing it), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsDestroying()) continue;
      if (T* t = As<T>(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->IsDestroying()) continue;
      if (T* t = As<T>(*c)) out.push_back(t);
    }
    return out;
  }
  // Searches this object, then its descendants depth-first. Inactive objects are skipped
  // unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Searches of the current engine's scene (Engine::Current()): by name anywhere in the
  // tree or by a path of names from a root object, and by tag. Only active objects that
  // are not being destroyed are found.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  // Path of names from the scene root ("Level/trap/Spike 3").
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Behaviour;
  friend class SceneManager;
  explicit GameObject(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Component> c);
  // `c` as a T, or null: what dynamic_cast<T*> gives, the exact type compared first and
  // other answers kept by the scene.
  template <class T>
  T* As(Component& c) const {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, U>)
      if (&typeid(c) == &typeid(U)) return static_cast<U*>(&c);
    return static_cast<U*>(CastVia(c, typeid(U), [](Component& x) -> void* { return dynamic_cast<U*>(&x); }));
  }
  void* CastVia(Component& c, const std::type_info& want, void* (*cast)(Component&)) const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // cached activeInHierarchy, kept by the scene
  bool persistent_ = false;      // DontDestroyOnLoad
  bool awaitingBuild_ = false;   // created in a build whose creation steps have not run yet
  size_t objectIndex_ = 0;       // slot in the scene's object list
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace tr
