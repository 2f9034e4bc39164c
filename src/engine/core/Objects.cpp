/*
 * Gives game code free functions to create, copy and destroy objects. Templates go to the current
 * engine's store, while copying and destroying work in the scene of the object given. A copy is
 * made in two passes: CopyTree creates all objects and components and notes which copy belongs to
 * which original, then CopyObject copies the fields and redirects references inside the tree.
 */
#include "engine/core/Objects.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateStore.h"

namespace tr {

Scene& CurrentScene() { return Engine::Current().scene(); }

GameObject* Instantiate(const TemplateRef& templ, Vec3 position, Vec3 rotation) {
  return Engine::Current().templates().Instantiate(templ, &position, &rotation);
}

GameObject* Instantiate(const TemplateRef& templ) { return Engine::Current().templates().Instantiate(templ, nullptr, nullptr); }

namespace {

// Links originals to copies. map serves the redirecting of references and also holds the
// transforms; components lists the pairs whose fields are still to be copied.
struct CopyMap {
  std::unordered_map<const Object*, Object*> map;
  std::vector<std::pair<const Component*, Component*>> components;
};

GameObject& CopyTree(Scene& scene, const GameObject& src, Transform* parent, CopyMap& m) {
  GameObject& dst = scene.CreateObject(src.name, parent);
  m.map[&src] = &dst;
  // The transform is entered by hand, because the component loop below skips it and a field may
  // refer to it.
  m.map[&src.transform()] = &dst.transform();
  dst.tag = src.tag;
  dst.SetLayer(src.layer());
  if (!src.activeSelf()) dst.SetActive(false);
  dst.transform().SetLocalPosition(src.transform().localPosition());
  dst.transform().SetLocalRotation(src.transform().localRotation());
  dst.transform().SetLocalScale(src.transform().localScale());
  for (const auto& c : src.components()) {
    if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroying()) continue;
    const ComponentType* type = ComponentRegistry::Instance().Find(*c);
    if (!type) {
      Log::Warning("copy of \"" + src.name + "\": a component of an unregistered type is left out");
      // A component left out here is in neither container, so the second pass does not meet it,
      // and a reference to it still points at the original.
      continue;
    }
    Component* copy = type->add(dst);
    m.map[c.get()] = copy;
    m.components.emplace_back(c.get(), copy);
  }
  for (const Transform* child : src.transform().children()) CopyTree(scene, child->gameObject(), &dst.transform(), m);
  return dst;
}

void RemapField(const FieldInfo& f, void* owner, const CopyMap& m);

// A reference into the copied tree points at the copy's own object; a record's
// references (records in a list) likewise.
void Remap(const ValueType& type, void* value, const CopyMap& m) {
  if (type.kind == FieldKind::Record) {
    for (const FieldInfo& f : type.record->fields) RemapField(f, value, m);
    return;
  }
  // Only references need redirecting; other kinds are complete once copied.
  if (type.kind != FieldKind::ObjectRef && type.kind != FieldKind::ComponentRef) return;
  Object* target = type.getRef(value);
  if (!target) return;
  // A target outside the copied tree is not in the map, so the copy goes on sharing it with the
  // original.
  if (auto it = m.map.find(target); it != m.map.end()) type.setRef(value, it->second);
}

void RemapField(const FieldInfo& f, void* owner, const CopyMap& m) {
  void* d = f.Address(owner);
  if (f.isList) {
    const size_t n = f.list.size(d);
    for (size_t i = 0; i < n; ++i) Remap(f.type, f.list.at(d, i), m);
  } else {
    Remap(f.type, d, m);
  }
}

}  // namespace

static GameObject* CopyObject(const GameObject& original, const Vec3* position, const Vec3* rotation) {
  Scene& scene = original.scene();  // a copy joins its original's scene
  // All objects are created and all fields copied and redirected before EndBuild; new steps that
  // set up the copy belong between the two calls.
  scene.BeginBuild();
  CopyMap m;
  // The null parent makes the copy a root object, even when the original is a child. Its local
  // position and rotation are carried over unless the caller gives others.
  GameObject& root = CopyTree(scene, original, nullptr, m);
  if (position) root.transform().SetLocalPosition(*position);
  if (rotation) root.transform().SetLocalRotation(*rotation);
  for (auto [src, dst] : m.components) {
    // Not null here, since CopyTree records only components whose type was found. The copy was
    // made by that same type, which is why the static_cast below holds.
    const ComponentType* type = ComponentRegistry::Instance().Find(*src);
    if (auto* sb = dynamic_cast<const Behaviour*>(src)) static_cast<Behaviour*>(dst)->SetEnabled(sb->enabled());
    for (const FieldInfo& f : type->fields) {
      // The plain copy leaves references pointing into the original tree, so redirecting must
      // follow it. It also needs the full map, hence the separate pass after CopyTree.
      f.copy(f.Address(*dst), f.Address(*src));
      RemapField(f, dst, m);
    }
  }
  scene.EndBuild();
  return &root;
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 rotation) {
  return CopyObject(original, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original) { return CopyObject(original, nullptr, nullptr); }

namespace {
// An object is destroyed by the scene it lives in, whichever engine is running.
Scene& SceneOf(Object& target) {
  // Object itself does not know its scene, so the two kinds that do are tried first; anything else
  // falls back to the current scene.
  if (auto* go = dynamic_cast<GameObject*>(&target)) return go->scene();
  if (auto* c = dynamic_cast<Component*>(&target)) return c->scene();
  return CurrentScene();
}
}  // namespace

void Destroy(Object& target) { SceneOf(target).Destroy(target); }
void DestroyImmediate(Object& target) { SceneOf(target).DestroyImmediate(target); }

}  // namespace tr
