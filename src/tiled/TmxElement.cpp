/*
 * Walks the parsed XML tree through handles that pair a node pointer with its source. A step wraps
 * the raw pointer as a pugi node, moves on, passes over nodes that are not elements and asks the
 * source for a new handle. A null handle gives empty results at each step.
 */
#include "tiled/TmxElement.h"

#include "tiled/TmxSource.h"

namespace tr::tiled {

namespace {
pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// The first element among `n` and the siblings after it.
pugi::xml_node FirstElementFrom(pugi::xml_node n) {
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}
}  // namespace

std::string_view TmxElement::Name() const { return node_ ? Node(node_).name() : std::string_view(); }

std::optional<std::string_view> TmxElement::Attribute(const char* name) const {
  if (!node_) return std::nullopt;
  pugi::xml_attribute a = Node(node_).attribute(name);
  if (!a) return std::nullopt;
  return std::string_view(a.value());
}

int TmxElement::Line() const { return node_ ? source_->Line(Node(node_)) : 0; }

TmxElement TmxElement::FirstChild() const {
  if (!node_) return {};
  pugi::xml_node c = FirstElementFrom(Node(node_).first_child());
  return c ? source_->Element(c) : TmxElement();
}

TmxElement TmxElement::NextSibling() const {
  if (!node_) return {};
  pugi::xml_node s = FirstElementFrom(Node(node_).next_sibling());
  return s ? source_->Element(s) : TmxElement();
}

TmxElement TmxElement::Parent() const {
  if (!node_) return {};
  pugi::xml_node p = Node(node_).parent();
  // The root element's parent is the document node, which is no element, so the way up ends in a
  // null handle.
  return p && p.type() == pugi::node_element ? source_->Element(p) : TmxElement();
}

}  // namespace tr::tiled
