#pragma once
// One element of a map file as the loader read it: its name, its attributes as written,
// its line and its child elements. The loader keeps the file it parsed, so code that
// walks the map in file order (the level's spawner) reads these instead of parsing the
// text again. A TmxElement is a small handle; it stays valid as long as the TmxDocument
// it came from (or a copy of it) lives.
#include <optional>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace tr::tiled {

struct TmxSource;

class TmxElement {
 public:
  TmxElement() = default;
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TmxElement&) const = default;  // the same element of the same file

  std::string_view Name() const;
  bool Is(std::string_view name) const { return node_ && Name() == name; }
  // The value of the first attribute of that name, or nothing when the element has none.
  std::optional<std::string_view> Attribute(const char* name) const;
  // 1-based line of the element's start tag in the map file.
  int Line() const;

  // Element children only: text, comments and other nodes are skipped.
  TmxElement FirstChild() const;
  TmxElement NextSibling() const;
  TmxElement Parent() const;  // null for the root

  // for (TmxElement child : element.Children())
  class Children Children() const;

 private:
  friend struct TmxSource;
  TmxElement(pugi::xml_node_struct* node, const TmxSource* source) : node_(node), source_(source) {}

  pugi::xml_node_struct* node_ = nullptr;
  const TmxSource* source_ = nullptr;
};

// The child elements of one element, for range-for.
class Children {
 public:
  class Iterator {
   public:
    explicit Iterator(TmxElement e) : e_(e) {}
    TmxElement operator*() const { return e_; }
    Iterator& operator++() {
      e_ = e_.NextSibling();
      return *this;
    }
    bool operator!=(const Iterator& o) const { return !(e_ == o.e_); }

   private:
    TmxElement e_;
  };
  explicit Children(TmxElement first) : first_(first) {}
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(TmxElement()); }

 private:
  TmxElement first_;
};

inline Children TmxElement::Children() const { return tiled::Children(FirstChild()); }

}  // namespace tr::tiled
