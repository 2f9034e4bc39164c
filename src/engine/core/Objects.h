#pragma once
// Copying templates and objects into the current engine's scene (Engine::Current()),
// destroying objects and components, and finding components by type there.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"

namespace tr {

// Copies a template as a free-standing root object at a world position and rotation
// (Euler degrees). Its children and components are copied; references inside the template
// to its own objects and components point at the copy's own. Awake and OnEnable of the copy
// run before this returns (if the template's root is active); Start runs before its first
// Update. Null (with a log error) when the template is missing or malformed.
GameObject* Instantiate(const TemplateRef& templ, Vec3 position, Vec3 rotation = {});
GameObject* Instantiate(const TemplateRef& templ);  // at the template's own position
// Copies an existing object (with its children) into the original's scene, through the
// same field declarations. Components of unregistered types are left out (logged).
GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 rotation = {});
GameObject* Instantiate(const GameObject& original);

// Deferred to the end of the frame (of the target's own scene).
void Destroy(Object& target);
inline void Destroy(Object* target) {
  if (target) Destroy(*target);
}
void DestroyImmediate(Object& target);

template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

Scene& CurrentScene();

template <class T>
T* FindObjectOfType() {
  return CurrentScene().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return CurrentScene().FindObjectsOfType<T>();
}

}  // namespace tr
