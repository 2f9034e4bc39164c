#pragma once
// The component types scene and template files can name, with their declared fields.
//
// Each library registers its components in one function that lists them, called at
// start-up (the engine's own from the Engine's constructor, the game's from
// game::RegisterGameComponents, which first calls those of the layers below):
//
//   void RegisterPlayComponents() {
//     auto& r = ComponentRegistry::Instance();
//     TR_REGISTER_COMPONENT(r, CheckPoint);   // in the component's namespace: registered as "CheckPoint"
//     ...
//   }
//
// Why a list and not a registration object in each component's file: a static library
// leaves out every object file no code refers to, and a component that only data names
// would be left out with it. Registering a type again under its name does nothing.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace tr {

// A component type: its fields (as a record's), its name in data and its operations.
struct ComponentType : RecordType {
  std::string name;
  std::type_index type = typeid(void);
  Component* (*add)(GameObject&) = nullptr;
  std::vector<MethodInfo> methods;
  const MethodInfo* Method(std::string_view methodName) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Registers T as `name`. False when the name is taken (by T: nothing to do; by another
  // type: logged, the first one stays).
  template <class T>
  bool Register(const char* name) {
    static_assert(std::is_base_of_v<Component, T>);
    if (const ComponentType* known = Find(name)) return Known(*known, typeid(T));
    FieldList<T> list;
    if constexpr (requires(FieldList<T>& f) { T::DeclareFields(f); }) T::DeclareFields(list);
    return Add(name, typeid(T), [](GameObject& g) -> Component* { return &g.AddComponent<T>(); }, list);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;
  const ComponentType* Find(const Component& c) const { return Find(typeid(c)); }
  std::vector<const ComponentType*> All() const;

 private:
  bool Known(const ComponentType& known, const std::type_info& type) const;
  bool Add(const char* name, const std::type_info& type, Component* (*add)(GameObject&), FieldListBase& declared);
  std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace tr

// Registers a component type under its own name (written without its namespace).
#define TR_REGISTER_COMPONENT(registry, Type) (registry).Register<Type>(#Type)
