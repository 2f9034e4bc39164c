#pragma once
// Field declarations: each component type declares its fields once, and that one list
// drives loading from scene/template JSON, copying (Instantiate) and the JSON dumps.
// Include this only in .cpp files (component headers just forward-declare FieldList).
//
//   void Foo::DeclareFields(tr::FieldList<Foo>& f) {
//     f.Add("speed", &Foo::speed);                              // bool/int/float/double/string/Vec2/Vec3/Color
//     f.Add("target", &Foo::target);                            // Ref<GameObject> or Ref<SomeComponent>
//     f.Add("coinPre", &Foo::coinPre);                          // TemplateRef
//     f.Add("hearts", &Foo::hearts);                            // std::vector of any of these
//     f.Enum("joinType", &Foo::joinType, {"square", "round", "miter"});  // enum, by name or number
//     f.Method("Pause", &Foo::Pause);                           // public no-argument operation (UI buttons)
//     f.Method("LoadLevel", &Foo::LoadLevel);                   // or one taking an int (the button's argument)
//   }
//   TR_REGISTER_COMPONENT(Foo);   // in the component's namespace; registers it as "Foo"
//
// A subclass of a declared component starts its list with f.Inherit<Base>().
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"

namespace tr {

enum class FieldKind { Bool, Int, Float, Double, String, Vec2, Vec3, Color, Enum, ObjectRef, ComponentRef, Template };
const char* FieldKindName(FieldKind k);

// The type of one value (a field, or the element of a list field).
struct ValueType {
  FieldKind kind = FieldKind::Int;
  std::vector<std::string> enumNames;  // Enum: name of value i at index i (may be empty)
  int (*getInt)(const void*) = nullptr;       // Enum
  void (*setInt)(void*, int) = nullptr;       // Enum
  Object* (*getRef)(const void*) = nullptr;   // ObjectRef, ComponentRef
  void (*setRef)(void*, Object*) = nullptr;   // ObjectRef, ComponentRef (null clears)
  Object* (*findOn)(GameObject&) = nullptr;   // ObjectRef: the object; ComponentRef: its component of the type
};

struct ListOps {
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;
};

struct FieldInfo {
  std::string name;
  ValueType type;  // the element type for lists
  bool isList = false;
  ListOps list;
  std::function<void*(Component&)> address;     // the member (the std::vector for lists)
  void (*copy)(void* dst, const void* src) = nullptr;  // assigns the whole member
  const void* Address(const Component& c) const { return address(const_cast<Component&>(c)); }
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&)> call;
  // Operations that take one whole number (a level button's number): called with a
  // button's `argument`; `call` passes 0.
  std::function<void(Component&, int)> callWithInt;
};

namespace detail {
template <class M>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
  using Element = E;
};
template <class M>
struct IsRef : std::false_type {};
template <class C>
struct IsRef<Ref<C>> : std::true_type {
  using Target = C;
};

template <class M>
ValueType MakeValueType() {
  ValueType v;
  if constexpr (std::is_same_v<M, bool>) v.kind = FieldKind::Bool;
  else if constexpr (std::is_same_v<M, int>) v.kind = FieldKind::Int;
  else if constexpr (std::is_same_v<M, float>) v.kind = FieldKind::Float;
  else if constexpr (std::is_same_v<M, double>) v.kind = FieldKind::Double;
  else if constexpr (std::is_same_v<M, std::string>) v.kind = FieldKind::String;
  else if constexpr (std::is_same_v<M, Vec2>) v.kind = FieldKind::Vec2;
  else if constexpr (std::is_same_v<M, Vec3>) v.kind = FieldKind::Vec3;
  else if constexpr (std::is_same_v<M, Color>) v.kind = FieldKind::Color;
  else if constexpr (std::is_same_v<M, TemplateRef>) v.kind = FieldKind::Template;
  else if constexpr (std::is_enum_v<M>) {
    v.kind = FieldKind::Enum;
    v.getInt = [](const void* p) { return static_cast<int>(*static_cast<const M*>(p)); };
    v.setInt = [](void* p, int i) { *static_cast<M*>(p) = static_cast<M>(i); };
  } else if constexpr (IsRef<M>::value) {
    using C = typename IsRef<M>::Target;
    v.getRef = [](const void* p) -> Object* { return static_cast<const M*>(p)->Get(); };
    v.setRef = [](void* p, Object* o) { *static_cast<M*>(p) = M(static_cast<C*>(o)); };
    if constexpr (std::is_same_v<C, GameObject>) {
      v.kind = FieldKind::ObjectRef;
      v.findOn = [](GameObject& g) -> Object* { return &g; };
    } else {
      static_assert(std::is_base_of_v<Component, C>, "Ref fields point at GameObject or a Component type");
      v.kind = FieldKind::ComponentRef;
      v.findOn = [](GameObject& g) -> Object* { return g.GetComponent<C>(); };
    }
  } else {
    static_assert(sizeof(M) == 0,
                  "field type not declarable: use bool, int, float, double, std::string, Vec2, Vec3, Color, "
                  "an enum, Ref<GameObject>, Ref<Component type>, TemplateRef or a std::vector of one of these");
  }
  return v;
}
}  // namespace detail

template <class T>
class FieldList {
 public:
  template <class M>
  FieldList& Add(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    f.copy = [](void* d, const void* s) { *static_cast<M*>(d) = *static_cast<const M*>(s); };
    if constexpr (detail::IsVector<M>::value) {
      using E = typename detail::IsVector<M>::Element;
      f.isList = true;
      f.type = detail::MakeValueType<E>();
      f.list.size = [](const void* p) { return static_cast<const M*>(p)->size(); };
      f.list.resize = [](void* p, size_t n) { static_cast<M*>(p)->resize(n); };
      f.list.at = [](void* p, size_t i) -> void* {
        if constexpr (std::is_same_v<E, bool>) {
          static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be declared; use std::vector<int>");
          return nullptr;
        } else {
          return &(*static_cast<M*>(p))[i];
        }
      };
    } else {
      f.type = detail::MakeValueType<M>();
    }
    fields.push_back(std::move(f));
    return *this;
  }

  // An enum field (or list of enums) read and written by name; numbers are accepted too.
  template <class M>
  FieldList& Enum(const char* name, M T::*member, std::vector<std::string> names) {
    Add(name, member);
    fields.back().type.enumNames = std::move(names);
    return *this;
  }

  FieldList& Method(const char* name, void (T::*fn)()) {
    methods.push_back({name, [fn](Component& c) { (static_cast<T&>(c).*fn)(); }, {}});
    return *this;
  }
  FieldList& Method(const char* name, void (T::*fn)(int)) {
    methods.push_back({name, [fn](Component& c) { (static_cast<T&>(c).*fn)(0); },
                       [fn](Component& c, int arg) { (static_cast<T&>(c).*fn)(arg); }});
    return *this;
  }

  template <class Base>
  FieldList& Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    FieldList<Base> base;
    Base::DeclareFields(base);
    for (auto& f : base.fields) fields.push_back(std::move(f));
    for (auto& m : base.methods) methods.push_back(std::move(m));
    return *this;
  }

  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  Component* (*add)(GameObject&) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  const FieldInfo* Field(std::string_view fieldName) const;
  const MethodInfo* Method(std::string_view methodName) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  bool Register(const char* name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    t.add = [](GameObject& g) -> Component* { return &g.AddComponent<T>(); };
    if constexpr (requires(FieldList<T>& f) { T::DeclareFields(f); }) {
      FieldList<T> list;
      T::DeclareFields(list);
      t.fields = std::move(list.fields);
      t.methods = std::move(list.methods);
    }
    return Add(std::move(t));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;
  const ComponentType* Find(const Component& c) const { return Find(typeid(c)); }
  std::vector<const ComponentType*> All() const;

 private:
  bool Add(ComponentType t);  // a second registration of the same name replaces nothing and logs
  std::vector<std::unique_ptr<ComponentType>> types_;
};

}  // namespace tr

#define TR_DETAIL_CONCAT2(a, b) a##b
#define TR_DETAIL_CONCAT(a, b) TR_DETAIL_CONCAT2(a, b)
#define TR_REGISTER_COMPONENT(Type)                                                         \
  [[maybe_unused]] static const bool TR_DETAIL_CONCAT(trRegistered_, __LINE__) =            \
      ::tr::ComponentRegistry::Instance().Register<Type>(#Type)
