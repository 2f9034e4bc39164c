#include "game/level/CopySprites.h"

#include <cctype>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/Transform.h"

namespace tr::game {

namespace {

// Fields that hold nothing but sprite names, whatever their text looks like.
bool AlwaysSprites(const std::string& type, const std::string& field) {
  return (type == "SpriteRenderer" && field == "sprite") || (type == "Image" && field == "sprite") ||
         (type == "Animator" && field == "clipFrames");
}

bool LooksLikeSprite(std::string_view s) {
  const size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == s.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (i < colon ? !(std::isalnum(c) || c == '_') : (i > colon && (std::isspace(c) || c == ':'))) return false;
  }
  return true;
}

struct Walk {
  SpriteAtlases& sprites;
  std::vector<MissingSprite>& out;
  std::string type, objectPath;

  // A text is split as an animator splits its clip: at commas, spaces trimmed, blanks skipped.
  void Text(const std::string& fieldName, const std::string& text, bool always) {
    std::vector<std::string_view> names;
    const std::string_view all(text);
    for (size_t start = 0; start <= all.size();) {
      size_t comma = all.find(',', start);
      if (comma == std::string_view::npos) comma = all.size();
      std::string_view item = all.substr(start, comma - start);
      const size_t b = item.find_first_not_of(' ');
      if (b != std::string_view::npos) names.push_back(item.substr(b, item.find_last_not_of(' ') - b + 1));
      start = comma + 1;
    }
    if (!always)
      for (std::string_view n : names)
        if (!LooksLikeSprite(n)) return;  // some other text: a label, a path
    // A text of some other field counts only when it points into an atlas that exists: "12:30"
    // or "sfx:jump" are not pictures, "items:nope" plainly is one that is missing.
    for (std::string_view n : names)
      if (!sprites.Has(std::string(n)) && (always || sprites.HasAtlasOf(std::string(n))))
        out.push_back({std::string(n), type + "." + fieldName + " of \"" + objectPath + "\""});
  }

  void Value(const std::string& fieldName, const ValueType& t, const void* value, bool always) {
    if (t.kind == FieldKind::String) {
      Text(fieldName, *static_cast<const std::string*>(value), always);
    } else if (t.kind == FieldKind::Record) {
      for (const FieldInfo& f : t.record->fields) Field(fieldName + "." + f.name, f, value, false);
    }
  }

  void Field(const std::string& fieldName, const FieldInfo& f, const void* owner, bool always) {
    if (f.type.kind != FieldKind::String && f.type.kind != FieldKind::Record) return;
    void* v = const_cast<void*>(f.Address(owner));
    if (!f.isList) return Value(fieldName, f.type, v, always);
    const size_t n = f.list.size(v);
    for (size_t i = 0; i < n; ++i) Value(fieldName, f.type, f.list.at(v, i), always);
  }

  void Object(const GameObject& o, const std::string& path) {
    objectPath = path;
    for (const auto& c : o.components()) {
      const ComponentType* t = ComponentRegistry::Instance().Find(*c);
      if (!t) continue;
      type = t->name;
      for (const FieldInfo& f : t->fields)
        Field(f.name, f, static_cast<const void*>(static_cast<const Component*>(c.get())), AlwaysSprites(t->name, f.name));
    }
    for (const Transform* child : o.transform().children())
      Object(child->gameObject(), path + "/" + child->gameObject().name);
  }
};

}  // namespace

std::vector<MissingSprite> MissingSprites(const GameObject& copy, SpriteAtlases& sprites) {
  std::vector<MissingSprite> out;
  Walk{sprites, out, {}, {}}.Object(copy, copy.name);
  return out;
}

}  // namespace tr::game
