#include "engine/core/Reflection.h"

#include "engine/core/Log.h"

namespace tr {

const char* FieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Double: return "double";
    case FieldKind::String: return "string";
    case FieldKind::Vec2: return "Vec2";
    case FieldKind::Vec3: return "Vec3";
    case FieldKind::Color: return "Color";
    case FieldKind::Enum: return "enum";
    case FieldKind::ObjectRef: return "object";
    case FieldKind::ComponentRef: return "component";
    case FieldKind::Template: return "template";
  }
  return "?";
}

const FieldInfo* ComponentType::Field(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::Method(std::string_view methodName) const {
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(ComponentType t) {
  for (const auto& existing : types_) {
    if (existing->name == t.name) {
      if (existing->type != t.type)
        Log::Error("two component types are registered as \"" + t.name + "\"; the first one stays");
      return false;
    }
  }
  for (const auto& f : t.fields) {
    if (f.name == "type" || f.name == "enabled")
      Log::Error("component \"" + t.name + "\" declares a field named \"" + f.name +
                 "\", which scene files use for the component itself");
  }
  types_.push_back(std::make_unique<ComponentType>(std::move(t)));
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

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
