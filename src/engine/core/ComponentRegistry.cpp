/*
 * Keeps the process-wide table of component types that scene and template data can name. Register
 * looks the name up first: a taken name goes to Known, a free one to Add, which stores the
 * factory, fields and methods. Lookups then scan the table in order of registration.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace tr {

const MethodInfo* ComponentType::Method(std::string_view methodName) const {
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

// Returns false for the same type too, since nothing was added; only a different type under that
// name is logged.
bool ComponentRegistry::Known(const ComponentType& known, const std::type_info& type) const {
  if (known.type != std::type_index(type))
    Log::Error("two component types are registered as \"" + known.name + "\"; the first one stays");
  return false;
}

bool ComponentRegistry::Add(const char* name, const std::type_info& type, Component* (*add)(GameObject&),
                            FieldListBase& declared) {
  auto t = std::make_unique<ComponentType>();
  t->name = name;
  t->type = type;
  t->add = add;
  t->fields = std::move(declared.fields);
  t->methods = std::move(declared.methods);
  if (t->name.find(':') != std::string::npos)
    Log::Error("component type registered as \"" + t->name + "\": data names types without their namespace");
  for (const auto& f : t->fields) {
    if (f.name == "type" || f.name == "enabled")
      Log::Error("component \"" + t->name + "\" declares a field named \"" + f.name +
                 "\", which scene files use for the component itself");
  }
  // Each entry has its own heap allocation, so pointers handed out by Find and All stay valid when
  // the vector grows.
  types_.push_back(std::move(t));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

// Matches the exact type only: an unregistered subclass of a registered component gives null.
const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
  const std::type_index idx(type);
  for (const auto& t : types_)
    if (t->type == idx) return t.get();
  return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::All() const {
  std::vector<const ComponentType*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

}  // namespace tr
