#pragma once
// A reference to a template by name: assets/templates/<name>.json. Fields of this type
// are set in scenes and templates by the template's name; Instantiate copies it.
#include <string>

namespace tr {

struct TemplateRef {
  std::string name;  // empty: no template
  TemplateRef() = default;
  TemplateRef(std::string n) : name(std::move(n)) {}
  TemplateRef(const char* n) : name(n) {}
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

}  // namespace tr
