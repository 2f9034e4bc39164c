#pragma once
// A part of a game object. Components are created by GameObject::AddComponent<T>()
// (or from scene/template JSON) and owned by their object.
//
// How to write a component (see docs/architecture.md for the whole story):
//   // Foo.h
//   class Foo : public tr::Behaviour {
//    public:
//     float speed = 2;                       // defaults are the member initialisers
//     tr::Ref<tr::GameObject> target;
//     static void DeclareFields(tr::FieldList<Foo>& f);
//     void Update() override;
//   };
//   // Foo.cpp
//   #include "engine/core/Reflection.h"
//   void Foo::DeclareFields(tr::FieldList<Foo>& f) { TR_FIELD(f, speed); TR_FIELD(f, target); }
//   // and its layer's registration function lists it: TR_REGISTER_COMPONENT(r, Foo);
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace tr {

class GameObject;
class Transform;
class Scene;
class Engine;
class Behaviour;
template <class T>
class FieldList;  // engine/core/Reflection.h; only component .cpp files include it

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;

  // Shortcuts to the owning object's lookups (engine/core/GameObject.h defines them).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The name this component's type was registered under, or "" when unregistered.
  const char* TypeName() const;

  // This component as a behaviour, or null: the scene asks it of every component it wakes,
  // enables or destroys, thousands at a level start.
  Behaviour* AsBehaviour() const { return behaviour_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // set by Behaviour's constructor
};

}  // namespace tr
