#pragma once
// Declares the fields of a plain record (a struct of values, not a component) held by a
// component, under dotted names: "DefaultBehaviorParameters.JumpHeight". Scene and
// template JSON then set a record's values like any other field, and copies of templates
// carry them. Include only in component .cpp files (pulls in the field declarations).
//
// A record lists its fields once, in declaration order, with a static VisitFields:
//   template <class V> static void VisitFields(V& v) { v("JumpHeight", &Rec::JumpHeight); ... }
// Enum fields are listed with v.Enum(name, member, {names...}).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/physics/LayerMask.h"

namespace tr::kit {

template <class Owner, class Record>
class RecordFieldAdder {
 public:
  RecordFieldAdder(FieldList<Owner>& list, std::string prefix, Record Owner::*record)
      : list_(list), prefix_(std::move(prefix)), record_(record) {}

  template <class M>
  void operator()(const char* name, M Record::*member) {
    FieldInfo f;
    f.name = prefix_ + "." + name;
    Record Owner::*record = record_;
    f.address = [record, member](Component& c) -> void* { return &((static_cast<Owner&>(c).*record).*member); };
    f.copy = [](void* d, const void* s) { *static_cast<M*>(d) = *static_cast<const M*>(s); };
    f.type = detail::MakeValueType<M>();
    list_.fields.push_back(std::move(f));
  }

  template <class M>
  void Enum(const char* name, M Record::*member, std::vector<std::string> names) {
    (*this)(name, member);
    list_.fields.back().type.enumNames = std::move(names);
  }

 private:
  FieldList<Owner>& list_;
  std::string prefix_;
  Record Owner::*record_;
};

// Adds every field of `record` to the owner's list as "<prefix>.<field>".
template <class Owner, class Record>
void AddRecordFields(FieldList<Owner>& list, const char* prefix, Record Owner::*record) {
  RecordFieldAdder<Owner, Record> adder(list, prefix, record);
  Record::VisitFields(adder);
}

// A layer mask, declared as its bit set (an int in JSON).
template <class Owner>
void AddLayerMaskField(FieldList<Owner>& list, const char* name, LayerMask Owner::*member) {
  FieldInfo f;
  f.name = name;
  f.address = [member](Component& c) -> void* { return &(static_cast<Owner&>(c).*member).value; };
  f.copy = [](void* d, const void* s) { *static_cast<std::uint32_t*>(d) = *static_cast<const std::uint32_t*>(s); };
  f.type = detail::MakeValueType<int>();
  list.fields.push_back(std::move(f));
}

}  // namespace tr::kit
