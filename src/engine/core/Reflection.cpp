#include "engine/core/Reflection.h"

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
    case FieldKind::LayerMask: return "layer mask";
    case FieldKind::Record: return "record";
  }
  return "?";
}

FieldInfo::FieldInfo() = default;
FieldInfo::FieldInfo(const FieldInfo&) = default;
FieldInfo::FieldInfo(FieldInfo&&) noexcept = default;
FieldInfo& FieldInfo::operator=(const FieldInfo&) = default;
FieldInfo& FieldInfo::operator=(FieldInfo&&) noexcept = default;
FieldInfo::~FieldInfo() = default;

RecordType::RecordType() = default;
RecordType::RecordType(RecordType&&) noexcept = default;
RecordType::~RecordType() = default;

// Of two fields with the same name, the one added first is found.
const FieldInfo* RecordType::Field(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

FieldListBase::FieldListBase() = default;
FieldListBase::~FieldListBase() = default;

void FieldListBase::AddMember(const char* name, const detail::MemberSpec& spec, const FieldStep& step) {
  FieldInfo f;
  f.name = name;
  // Assigns only the ValueOps part; enumNames stays empty until SetEnumNames fills it.
  static_cast<ValueOps&>(f.type) = spec.type;
  f.isList = spec.isList;
  f.list = spec.list;
  f.copy = spec.copy;
  f.path.push_back(step);
  fields.push_back(std::move(f));
}

void FieldListBase::AddRecord(const char* name, const RecordType& record, const FieldStep& step) {
  for (const FieldInfo& inner : record.fields) {
    // Copied, not moved, because the record type is shared by all its users.
    FieldInfo f = inner;
    f.name = std::string(name) + "." + inner.name;
    // Field Speed of member Parameters becomes "Parameters.Speed" with two steps: owner to record,
    // then record to Speed.
    f.path.insert(f.path.begin(), step);
    fields.push_back(std::move(f));
  }
}

// Must directly follow the add of its field; calling back() on an empty list is undefined.
void FieldListBase::SetEnumNames(std::vector<std::string> names) { fields.back().type.enumNames = std::move(names); }

void FieldListBase::AddMethod(const char* name, const MethodCall& call, const MethodCall& callWithInt,
                              const MethodCall& callWithText) {
  methods.push_back({name, call, callWithInt, callWithText});
}

// Moves the entries out, so the base list is spent afterwards. Order is kept, and base fields
// precede those the subclass adds after Inherit.
void FieldListBase::AddBase(FieldListBase& base, const FieldStep* up) {
  for (FieldInfo& f : base.fields) {
    if (up) f.path.insert(f.path.begin(), *up);
    fields.push_back(std::move(f));
  }
  for (MethodInfo& m : base.methods) methods.push_back(std::move(m));
}

// Record types live as long as the process, like the component types.
const RecordType* MakeRecordType(FieldListBase& declared) {
  auto* type = new RecordType;
  // Only fields are kept; methods declared on a record are dropped.
  type->fields = std::move(declared.fields);
  return type;
}

}  // namespace tr
