#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace tr {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  t->Place();  // a new object appears where it is put, even when made inside a physics step
  components_.reserve(4);  // most objects have a few components: one allocation for the list
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go in reverse order, the Transform last.
  while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name) { return Engine::Current().scene().CreateObject(std::move(name)); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " of \"" + name + "\" is out of range 0..31; kept " +
               std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = hierarchyActive_;
  activeSelf_ = active;
  Transform* p = transform_->parent();
  const bool now = active && (!p || p->gameObject().hierarchyActive_);
  // Under an inactive parent, SetActive(true) gives was = false and now = false, so only
  // activeSelf_ changes and the scene is not told.
  if (now != was) scene_->OnActiveChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner and the list entry are set before OnAttached, because Awake may run inside that call
  // and use gameObject() or GetComponent.
  c->gameObject_ = this;
  components_.push_back(std::move(c));
  scene_->OnAttached(ref);
}

void* GameObject::CastVia(Component& c, const std::type_info& want, void* (*cast)(Component&)) const {
  return scene_->casts_.As(c, want, cast);
}

GameObject* GameObject::Find(const std::string& nameOrPath) { return Engine::Current().scene().Find(nameOrPath); }
GameObject* GameObject::FindWithTag(const std::string& tag) { return Engine::Current().scene().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  return Engine::Current().scene().FindGameObjectsWithTag(tag);
}

std::string GameObject::Path() const {
  std::string path = name;
  for (Transform* p = transform_->parent(); p; p = p->parent()) path = p->gameObject().name + "/" + path;
  return path;
}

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }

const char* Component::TypeName() const {
  // Answered before the registry lookup, as the engine's own registration list does not include
  // Transform.
  if (dynamic_cast<const Transform*>(this)) return "Transform";
  const ComponentType* t = ComponentRegistry::Instance().Find(*this);
  return t ? t->name.c_str() : "";
}

}  // namespace tr
