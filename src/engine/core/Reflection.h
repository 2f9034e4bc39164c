#pragma once
// Field declarations: each component type declares its fields once, and that one list
// drives loading from scene/template JSON, copying (Instantiate) and the JSON dumps.
// Include this only in .cpp files (component headers just forward-declare FieldList).
//
//   void Foo::DeclareFields(tr::FieldList<Foo>& f) {
//     TR_FIELD(f, speed);        // bool/int/float/double/string/Vec2/Vec3/Color, LayerMask
//     TR_FIELD(f, target);       // Ref<GameObject> or Ref<SomeComponent>
//     TR_FIELD(f, coinPre);      // TemplateRef
//     TR_FIELD(f, hearts);       // std::vector of any of these
//     TR_FIELD(f, Parameters);   // a record (a struct with its own DeclareFields): "Parameters.Speed", ...
//     TR_FIELD(f, waves);        // std::vector of a record: a list of objects in JSON
//     TR_ENUM(f, joinType, "square", "round", "miter");  // enum, by name or number
//     TR_METHOD(f, Pause);       // public no-argument operation (UI buttons)
//     TR_METHOD(f, LoadLevel);   // or one taking an int (the button's argument)
//     TR_METHOD(f, LoadAnyScene);  // or one taking a const std::string& (its textArgument)
//   }
//
// The key in data is the member's name. Where it cannot be (a name C++ reserves moved its
// underscore to the end: data says "_UIManager", the member is UIManager_), give both:
//     f.Add("_UIManager", &Foo::UIManager_);
//
// A record is a plain struct (not a component) that lists its fields the same way:
//   struct Tuning { float Speed = 2; static void DeclareFields(tr::FieldList<Tuning>& f); };
//   void Tuning::DeclareFields(tr::FieldList<Tuning>& f) { TR_FIELD(f, Speed); }
//
// A subclass of a declared component (or record) starts its list with f.Inherit<Base>().
// Components are registered by name in their layer's registration function
// (engine/core/ComponentRegistry.h).
//
// The templates here only gather what each member's type tells (function pointers and
// the member pointer); building the lists happens in Reflection.cpp, so a component's
// DeclareFields compiles quickly.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tr {

class Object;
class Component;
class GameObject;
struct Vec2;
struct Vec3;
struct Color;
struct TemplateRef;
struct LayerMask;
template <class T>
class Ref;

enum class FieldKind {
  Bool, Int, Float, Double, String, Vec2, Vec3, Color, Enum, ObjectRef, ComponentRef, Template, LayerMask, Record
};
const char* FieldKindName(FieldKind k);

struct RecordType;

// What a value's C++ type tells: its kind and the operations on it.
struct ValueOps {
  FieldKind kind = FieldKind::Int;
  int (*getInt)(const void*) = nullptr;             // Enum
  void (*setInt)(void*, int) = nullptr;             // Enum
  std::uint32_t (*getBits)(const void*) = nullptr;  // LayerMask
  void (*setBits)(void*, std::uint32_t) = nullptr;  // LayerMask
  Object* (*getRef)(const void*) = nullptr;         // ObjectRef, ComponentRef
  void (*setRef)(void*, Object*) = nullptr;         // ObjectRef, ComponentRef (null clears; else an accepted object)
  bool (*accepts)(const Object&) = nullptr;         // ObjectRef: is a GameObject; ComponentRef: is of the type
  const RecordType* record = nullptr;               // Record: its fields
};

// The type of one value (a field, or the element of a list field).
struct ValueType : ValueOps {
  std::vector<std::string> enumNames;  // Enum: name of value i at index i (may be empty)
};

struct ListOps {
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;  // to n default values
  void* (*at)(void*, size_t) = nullptr;
};

// One step from an owner to one of its members: the member pointer, kept as bytes, and
// the function that applies it. A component's fields take their owner as its Component*.
struct FieldStep {
  void* (*apply)(const FieldStep&, void* owner) = nullptr;
  unsigned char member[2 * sizeof(void*)] = {};
};

struct FieldInfo {
  FieldInfo();
  FieldInfo(const FieldInfo&);
  FieldInfo(FieldInfo&&) noexcept;
  FieldInfo& operator=(const FieldInfo&);
  FieldInfo& operator=(FieldInfo&&) noexcept;
  ~FieldInfo();

  std::string name;
  ValueType type;  // the element type for lists
  bool isList = false;
  ListOps list;
  std::vector<FieldStep> path;  // owner -> member (a record's field in a component: two steps)
  void (*copy)(void* dst, const void* src) = nullptr;  // assigns the whole member

  void* Address(void* owner) const {
    for (const FieldStep& s : path) owner = s.apply(s, owner);
    return owner;
  }
  const void* Address(const void* owner) const { return Address(const_cast<void*>(owner)); }
  void* Address(Component& c) const { return Address(static_cast<void*>(&c)); }
  const void* Address(const Component& c) const { return Address(static_cast<const void*>(&c)); }
};

// Fields by name: a record type's, or a component type's.
struct RecordType {
  RecordType();
  RecordType(RecordType&&) noexcept;
  ~RecordType();
  std::vector<FieldInfo> fields;
  const FieldInfo* Field(std::string_view fieldName) const;
};

// A declared operation, called as call(component) or, for one taking a whole number,
// callWithInt(component, n), or for one taking a text, callWithText(component, s) (`call`
// then passes 0 or ""; the other forms are empty unless the operation takes that kind).
struct MethodCall {
  void (*invoke)(const MethodCall&, Component&, int) = nullptr;
  void (*invokeText)(const MethodCall&, Component&, const std::string&) = nullptr;
  unsigned char member[2 * sizeof(void*)] = {};
  explicit operator bool() const { return invoke != nullptr; }
  void operator()(Component& c, int arg = 0) const { invoke(*this, c, arg); }
  void operator()(Component& c, const std::string& arg) const { invokeText(*this, c, arg); }
};

struct MethodInfo {
  std::string name;
  MethodCall call;
  MethodCall callWithInt;
  MethodCall callWithText;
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
}  // namespace detail

template <class T>
class FieldList;

namespace detail {
// A record: a plain struct (not a component) that declares its own fields.
template <class M>
constexpr bool IsRecord = std::is_class_v<M> && !std::is_base_of_v<Component, M> &&
                          requires(FieldList<M>& f) { M::DeclareFields(f); };

// Everything a member's type tells about it but its name and where it is.
struct MemberSpec {
  ValueOps type;
  bool isList = false;
  ListOps list;
  void (*copy)(void* dst, const void* src) = nullptr;
};

template <class T, class M>
void* ApplyMember(const FieldStep& s, void* owner) {
  M T::*member;
  std::memcpy(&member, s.member, sizeof member);
  T* self;
  if constexpr (std::is_base_of_v<Component, T>) self = static_cast<T*>(static_cast<Component*>(owner));
  else self = static_cast<T*>(owner);
  return &(self->*member);
}

template <class T, class M>
FieldStep MemberStep(M T::*member) {
  static_assert(sizeof member <= sizeof(FieldStep::member), "member pointer larger than expected");
  FieldStep s;
  s.apply = &ApplyMember<T, M>;
  std::memcpy(s.member, &member, sizeof member);
  return s;
}

// A record's base record: its fields take the base's address.
template <class T, class Base>
void* ApplyBase(const FieldStep&, void* owner) {
  return static_cast<Base*>(static_cast<T*>(owner));
}

template <class T, class Fn, bool WithInt>
void InvokeMember(const MethodCall& m, Component& c, int arg) {
  Fn fn;
  std::memcpy(&fn, m.member, sizeof fn);
  if constexpr (WithInt) (static_cast<T&>(c).*fn)(arg);
  else (static_cast<T&>(c).*fn)();
}

template <class T, bool WithInt, class Fn>
MethodCall MemberCall(Fn fn) {
  static_assert(sizeof fn <= sizeof(MethodCall::member), "method pointer larger than expected");
  MethodCall m;
  m.invoke = &InvokeMember<T, Fn, WithInt>;
  std::memcpy(m.member, &fn, sizeof fn);
  return m;
}

template <class T, class Fn>
void InvokeTextMember(const MethodCall& m, Component& c, const std::string& arg) {
  Fn fn;
  std::memcpy(&fn, m.member, sizeof fn);
  (static_cast<T&>(c).*fn)(arg);
}

template <class T, class Fn>
void InvokeTextMemberWithoutText(const MethodCall& m, Component& c, int) {
  InvokeTextMember<T, Fn>(m, c, std::string());
}

template <class T, class Fn>
MethodCall TextMemberCall(Fn fn) {
  static_assert(sizeof fn <= sizeof(MethodCall::member), "method pointer larger than expected");
  MethodCall m;
  m.invoke = &InvokeTextMemberWithoutText<T, Fn>;
  m.invokeText = &InvokeTextMember<T, Fn>;
  std::memcpy(m.member, &fn, sizeof fn);
  return m;
}

template <class R>
const RecordType& RecordTypeOf();

template <class M>
ValueOps OpsOf() {
  ValueOps v;
  if constexpr (std::is_same_v<M, bool>) v.kind = FieldKind::Bool;
  else if constexpr (std::is_same_v<M, int>) v.kind = FieldKind::Int;
  else if constexpr (std::is_same_v<M, float>) v.kind = FieldKind::Float;
  else if constexpr (std::is_same_v<M, double>) v.kind = FieldKind::Double;
  else if constexpr (std::is_same_v<M, std::string>) v.kind = FieldKind::String;
  else if constexpr (std::is_same_v<M, Vec2>) v.kind = FieldKind::Vec2;
  else if constexpr (std::is_same_v<M, Vec3>) v.kind = FieldKind::Vec3;
  else if constexpr (std::is_same_v<M, Color>) v.kind = FieldKind::Color;
  else if constexpr (std::is_same_v<M, TemplateRef>) v.kind = FieldKind::Template;
  else if constexpr (std::is_same_v<M, LayerMask>) {
    v.kind = FieldKind::LayerMask;
    v.getBits = [](const void* p) -> std::uint32_t { return static_cast<const M*>(p)->value; };
    v.setBits = [](void* p, std::uint32_t bits) { static_cast<M*>(p)->value = bits; };
  } else if constexpr (std::is_enum_v<M>) {
    v.kind = FieldKind::Enum;
    v.getInt = [](const void* p) { return static_cast<int>(*static_cast<const M*>(p)); };
    v.setInt = [](void* p, int i) { *static_cast<M*>(p) = static_cast<M>(i); };
  } else if constexpr (IsRef<M>::value) {
    using C = typename IsRef<M>::Target;
    v.getRef = [](const void* p) -> Object* { return static_cast<const M*>(p)->Get(); };
    v.setRef = [](void* p, Object* o) { *static_cast<M*>(p) = M(static_cast<C*>(o)); };
    v.accepts = [](const Object& o) { return dynamic_cast<const C*>(&o) != nullptr; };
    if constexpr (std::is_same_v<C, GameObject>) {
      v.kind = FieldKind::ObjectRef;
    } else {
      static_assert(std::is_base_of_v<Component, C>, "Ref fields point at GameObject or a Component type");
      v.kind = FieldKind::ComponentRef;
    }
  } else if constexpr (IsRecord<M>) {
    v.kind = FieldKind::Record;
    v.record = &RecordTypeOf<M>();
  } else {
    static_assert(sizeof(M) == 0,
                  "field type not declarable: use bool, int, float, double, std::string, Vec2, Vec3, Color, "
                  "an enum, LayerMask, Ref<GameObject>, Ref<Component type>, TemplateRef, a record (a struct "
                  "with a static DeclareFields) or a std::vector of one of these");
  }
  return v;
}

template <class M>
MemberSpec SpecOf() {
  MemberSpec s;
  s.copy = [](void* d, const void* src) { *static_cast<M*>(d) = *static_cast<const M*>(src); };
  if constexpr (IsVector<M>::value) {
    using E = typename IsVector<M>::Element;
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> cannot be declared; use std::vector<int>");
    s.isList = true;
    s.type = OpsOf<E>();
    s.list.size = [](const void* p) { return static_cast<const M*>(p)->size(); };
    // Every element starts from its default: a record in a list gets only what data gives it.
    s.list.resize = [](void* p, size_t n) {
      static_cast<M*>(p)->clear();
      static_cast<M*>(p)->resize(n);
    };
    s.list.at = [](void* p, size_t i) -> void* { return &(*static_cast<M*>(p))[i]; };
  } else {
    s.type = OpsOf<M>();
  }
  return s;
}
}  // namespace detail

// The untyped part of a field list (Reflection.cpp).
class FieldListBase {
 public:
  FieldListBase();
  ~FieldListBase();
  FieldListBase(const FieldListBase&) = delete;
  FieldListBase& operator=(const FieldListBase&) = delete;

  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

 protected:
  void AddMember(const char* name, const detail::MemberSpec& spec, const FieldStep& step);
  // Each field of the record, as "<name>.<field>", one step further.
  void AddRecord(const char* name, const RecordType& record, const FieldStep& step);
  void SetEnumNames(std::vector<std::string> names);  // of the field added last
  void AddMethod(const char* name, const MethodCall& call, const MethodCall& callWithInt,
                 const MethodCall& callWithText = {});
  // Takes over a base type's fields and methods; `up` (if any) leads to the base first.
  void AddBase(FieldListBase& base, const FieldStep* up);
};

const RecordType* MakeRecordType(FieldListBase& declared);

template <class T>
class FieldList : public FieldListBase {
 public:
  using Owner = T;

  // A field under an explicit key. Prefer TR_FIELD, which uses the member's name; this
  // form is for the keys that cannot be a member's name.
  template <class M>
  FieldList& Add(const char* name, M T::*member) {
    if constexpr (detail::IsRecord<M>) AddRecord(name, detail::RecordTypeOf<M>(), detail::MemberStep(member));
    else AddMember(name, detail::SpecOf<M>(), detail::MemberStep(member));
    return *this;
  }

  // An enum field (or list of enums) read and written by name; numbers are accepted too.
  template <class M>
  FieldList& Enum(const char* name, M T::*member, std::vector<std::string> names) {
    if constexpr (detail::IsVector<M>::value) static_assert(std::is_enum_v<typename detail::IsVector<M>::Element>);
    else static_assert(std::is_enum_v<M>, "Enum declares an enum field");
    Add(name, member);
    SetEnumNames(std::move(names));
    return *this;
  }

  FieldList& Method(const char* name, void (T::*fn)()) {
    AddMethod(name, detail::MemberCall<T, false>(fn), {});
    return *this;
  }
  FieldList& Method(const char* name, void (T::*fn)(int)) {
    // `call` passes 0.
    AddMethod(name, detail::MemberCall<T, true>(fn), detail::MemberCall<T, true>(fn));
    return *this;
  }
  FieldList& Method(const char* name, void (T::*fn)(const std::string&)) {
    // `call` passes "".
    AddMethod(name, detail::TextMemberCall<T>(fn), {}, detail::TextMemberCall<T>(fn));
    return *this;
  }

  template <class Base>
  FieldList& Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    FieldList<Base> base;
    Base::DeclareFields(base);
    // A component's fields all start from its Component*; a record's from its own address.
    if constexpr (std::is_base_of_v<Component, T>) {
      AddBase(base, nullptr);
    } else {
      FieldStep up;
      up.apply = &detail::ApplyBase<T, Base>;
      AddBase(base, &up);
    }
    return *this;
  }
};

namespace detail {
template <class R>
const RecordType& RecordTypeOf() {
  static const RecordType* const type = [] {
    FieldList<R> list;
    R::DeclareFields(list);
    return MakeRecordType(list);
  }();
  return *type;
}
}  // namespace detail

}  // namespace tr

// Declare a field, an enum field or a method under the member's own name.
#define TR_FIELD(list, member) (list).Add(#member, &std::remove_reference_t<decltype(list)>::Owner::member)
#define TR_ENUM(list, member, ...) \
  (list).Enum(#member, &std::remove_reference_t<decltype(list)>::Owner::member, {__VA_ARGS__})
#define TR_METHOD(list, method) (list).Method(#method, &std::remove_reference_t<decltype(list)>::Owner::method)
