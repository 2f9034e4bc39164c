#include "game/level/MapKinds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateStore.h"
#include "game/level/LevelLoad.h"

namespace tr::game {

using nlohmann::json;

namespace {

// One word a table may give as "as". takesTemplate decides whether Group demands a template or
// refuses one: the player start moves an object already in the scene, and enemies get their
// templates from the "enemies" list.
struct RoleName {
  const char* name;
  GroupRole role;
  bool takesTemplate;
};
// The names a table gives the handlers ("as"); without one a group places copies.
const RoleName kRoles[] = {
    {"copies", GroupRole::Copies, true},
    {"player start", GroupRole::PlayerStart, false},
    {"obstacles", GroupRole::Obstacles, true},
    {"breakable blocks", GroupRole::BreakableBlocks, true},
    {"bonus blocks", GroupRole::BonusBlocks, true},
    {"hidden area", GroupRole::HiddenArea, true},
    {"enemies", GroupRole::Enemies, false},
};

int LineAt(const std::string& text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The line each entry of the top-level list `key` starts on, so an error can point at it
// (the parsed JSON keeps no places). Assumes the text parsed as JSON.
std::vector<int> EntryLines(const std::string& text, const std::string& key) {
  std::vector<int> lines;
  int depth = 0;
  bool inList = false, expectValue = false;
  std::string lastString;
  int line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (inList && depth == 2 && expectValue && c != ']') {
      lines.push_back(line);
      expectValue = false;
    }
    if (c == '"') {
      size_t start = ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      if (depth == 1) lastString = text.substr(start, i - start);
      continue;
    }
    if (c == '{' || c == '[') {
      ++depth;
      if (c == '[' && depth == 2 && lastString == key && lines.empty()) inList = expectValue = true;
    } else if (c == '}' || c == ']') {
      if (inList && depth == 2) return lines;
      --depth;
    } else if (c == ',' && inList && depth == 2) {
      expectValue = true;
    } else if (c == ',' && depth == 1) {
      lastString.clear();
    }
  }
  return lines;
}

class TableReader {
 public:
  TableReader(const std::string& file, const LevelLoad& level, TemplateStore& templates)
      : file_(file),
        level_(level),
        levelType_(ComponentRegistry::Instance().Find(typeid(LevelLoad))),
        templates_(templates) {}

  [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
    throw MapKindsError(file_, where, reason, line_);
  }
  // The line of the entry being read, for the errors that follow.
  void At(int line) { line_ = line; }

  // `entry` may hold only these keys: a misspelt one would otherwise be silently ignored.
  void OnlyKeys(const json& entry, const std::string& where, std::initializer_list<const char*> keys) const {
    // Callers make sure the entry is an object first; for an array the keys here would be its
    // indices.
    for (const auto& [key, value] : entry.items()) {
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) Fail(where, "unknown key \"" + key + "\"");
    }
  }

  // The result refers into the parsed table and is valid only while that table lives.
  const std::string& Text(const json& entry, const std::string& where, const char* key) const {
    auto it = entry.find(key);
    if (it == entry.end()) Fail(where, std::string("no \"") + key + "\"");
    // get_ptr gives null for a value that is not a string, where get would throw the JSON
    // library's own exception instead of a MapKindsError.
    const std::string* text = it->get_ptr<const std::string*>();
    if (!text || text->empty()) Fail(where, std::string("\"") + key + "\" must be a non-empty string");
    return *text;
  }

  int Level(const json& entry, const std::string& where, const char* key) const {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) Fail(where, std::string("\"") + key + "\" must be a whole number");
    // Read in the wider type first, so that 3000000000 is refused by the range check rather than
    // wrapped into an int.
    long long v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(where, std::string("\"") + key + "\" is beyond the 32-bit range");
    return static_cast<int>(v);
  }

  bool HasTemplate(const json& entry) const { return entry.contains("slot") || entry.contains("template"); }

  // The entry's "slot" (a template field of the level loader) or "template" (a template name).
  Placement Template(const json& entry, const std::string& where) const {
    bool slot = entry.contains("slot"), named = entry.contains("template");
    if (slot && named) Fail(where, "give either \"slot\" or \"template\", not both");
    if (!slot && !named) Fail(where, "no \"slot\" or \"template\" says what to place");
    if (named) {
      const std::string& name = Text(entry, where, "template");
      // Checked while the table is read, so a misspelt name is reported with its entry before any
      // object is placed.
      if (!templates_.Exists(name)) Fail(where, "unknown template \"" + name + "\" (no templates/" + name + ".json)");
      return {name, TemplateRef(name)};
    }
    const std::string& name = Text(entry, where, "slot");
    const FieldInfo* field = levelType_ ? levelType_->Field(name) : nullptr;
    // The address is cast to a TemplateRef below, so a list or a field of another kind, such as
    // the number sortingOrder, must be turned away here. An unregistered LevelLoad leaves no field
    // to find and fails the same way.
    if (!field || field->isList || field->type.kind != FieldKind::Template)
      Fail(where, "unknown slot \"" + name + "\" (not a template field of LevelLoad; name a template with \"template\")");
    return {name, *static_cast<const TemplateRef*>(field->Address(level_))};
  }

  // Both lists are required, though either may be empty.
  const json& List(const json& table, const char* key) const {
    auto it = table.find(key);
    if (it == table.end() || !it->is_array()) Fail("", std::string("\"") + key + "\" must be a list of entries");
    return *it;
  }

  // How errors name entry i of a list: by its name when it has one.
  static std::string Where(const char* list, size_t i, const json& entry, const char* nameKey) {
    std::string w = std::string(list) + "[" + std::to_string(i) + "]";
    // Read asks for this name before it has checked that the entry is an object, so other kinds of
    // value must pass through here; they are named by index alone, as in groups[3].
    if (entry.is_object()) {
      auto it = entry.find(nameKey);
      if (it != entry.end() && it->is_string()) w += " \"" + it->get<std::string>() + "\"";
    }
    return w;
  }

  GroupKind Group(const json& e, const std::string& where) const {
    OnlyKeys(e, where, {"group", "as", "slot", "template"});
    GroupKind g;
    g.name = Text(e, where, "group");
    // The first row of kRoles is the default for an entry without "as", so "copies" has to stay
    // first.
    const RoleName* role = &kRoles[0];
    if (e.contains("as")) {
      const std::string& as = Text(e, where, "as");
      // Cleared so that an unknown word ends in the error below instead of quietly falling back to
      // copies.
      role = nullptr;
      for (const RoleName& r : kRoles)
        if (as == r.name) role = &r;
      if (!role) {
        std::string names;
        for (const RoleName& r : kRoles) names += std::string(names.empty() ? "" : ", ") + "\"" + r.name + "\"";
        Fail(where, "unknown \"as\": \"" + as + "\" (one of " + names + ")");
      }
    }
    g.role = role->role;
    if (role->takesTemplate)
      g.place = Template(e, where);
    else if (HasTemplate(e))
      Fail(where, std::string("a group read as \"") + role->name + "\" places no template of its own");
    return g;
  }

  // An enemy entry names either one template or a list of level ranges, and may add a "sea"
  // template in both cases.
  EnemyKind Enemy(const json& e, const std::string& where) const {
    OnlyKeys(e, where, {"value", "slot", "template", "byLevel", "sea"});
    EnemyKind k;
    k.value = Text(e, where, "value");
    if (e.contains("byLevel")) {
      if (HasTemplate(e)) Fail(where, "give either \"byLevel\" or one template, not both");
      const json& choices = e["byLevel"];
      if (!choices.is_array() || choices.empty()) Fail(where, "\"byLevel\" must be a list of level ranges");
      for (size_t i = 0; i < choices.size(); ++i) {
        const json& c = choices[i];
        std::string at = where + ": byLevel[" + std::to_string(i) + "]";
        if (!c.is_object()) Fail(at, "must be an object");
        OnlyKeys(c, at, {"from", "to", "slot", "template"});
        EnemyKind::ByLevel choice;
        // An entry with only one of the two bounds is not a catch-all: it goes on to the Level
        // calls, which fail on the missing one.
        choice.otherwise = !c.contains("from") && !c.contains("to");
        if (!choice.otherwise) {
          choice.from = Level(c, at, "from");
          choice.to = Level(c, at, "to");
          if (choice.from > choice.to) Fail(at, "\"from\" is greater than \"to\"");
        }
        // With three choices, indices 0 and 1 must have bounds and index 2 must have none.
        // EnemyKind::For relies on this: a non-empty list has an answer for every level. Gaps
        // between ranges fall to the last choice, and where ranges overlap the earlier one wins.
        if (choice.otherwise != (i + 1 == choices.size()))
          Fail(at, "the last choice, and only the last, has no \"from\" and \"to\" (it takes every other level)");
        choice.place = Template(c, at);
        k.byLevel.push_back(std::move(choice));
      }
    } else {
      k.place = Template(e, where);
    }
    if (e.contains("sea")) {
      const json& sea = e["sea"];
      if (!sea.is_object()) Fail(where, "\"sea\" must be an object with a \"slot\" or \"template\"");
      OnlyKeys(sea, where + ": sea", {"slot", "template"});
      k.makesSea = true;
      k.sea = Template(sea, where + ": sea");
    }
    return k;
  }

 private:
  const std::string& file_;
  int line_ = 0;
  const LevelLoad& level_;
  const ComponentType* levelType_;  // its declared fields are the slots
  TemplateStore& templates_;
};

}  // namespace

MapKindsError::MapKindsError(std::string file, std::string entry, std::string reason, int line)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                         (entry.empty() ? "" : entry + ": ") + reason),
      file_(std::move(file)),
      entry_(std::move(entry)),
      reason_(std::move(reason)),
      line_(line) {}

// Bounds are inclusive and the first match wins: with 1 to 10, 11 to 20 and a catch-all, level 15
// takes the second choice and level 25 the third. An entry without ranges skips the loop and gives
// its single template. The reference lives as long as this EnemyKind.
const Placement& EnemyKind::For(int level) const {
  for (const ByLevel& c : byLevel)
    if (c.otherwise || (level >= c.from && level <= c.to)) return c.place;
  return place;
}

MapKinds MapKinds::Read(const std::string& text, const std::string& file, const LevelLoad& level,
                        TemplateStore& templates) {
  TableReader r(file, level, templates);
  json table;
  try {
    table = json::parse(text);
  } catch (const json::parse_error& e) {
    // The byte is one past the fault (the end of the text for a cut-off table).
    r.At(LineAt(text, e.byte > 0 ? e.byte - 1 : 0));
    r.Fail("", std::string("not valid JSON: ") + e.what());
  }
  if (!table.is_object()) r.Fail("", "must be an object with the lists \"groups\" and \"enemies\"");
  r.OnlyKeys(table, "", {"about", "groups", "enemies"});
  MapKinds kinds;
  std::set<std::string> seen;
  const json& groups = r.List(table, "groups");
  const std::vector<int> groupLines = EntryLines(text, "groups");
  for (size_t i = 0; i < groups.size(); ++i) {
    r.At(i < groupLines.size() ? groupLines[i] : 0);
    std::string where = TableReader::Where("groups", i, groups[i], "group");
    if (!groups[i].is_object()) r.Fail(where, "must be an object");
    GroupKind g = r.Group(groups[i], where);
    if (!seen.insert(g.name).second) r.Fail(where, "the group \"" + g.name + "\" is listed twice");
    kinds.groups_.push_back(std::move(g));
  }
  seen.clear();
  const json& enemies = r.List(table, "enemies");
  const std::vector<int> enemyLines = EntryLines(text, "enemies");
  for (size_t i = 0; i < enemies.size(); ++i) {
    r.At(i < enemyLines.size() ? enemyLines[i] : 0);
    std::string where = TableReader::Where("enemies", i, enemies[i], "value");
    if (!enemies[i].is_object()) r.Fail(where, "must be an object");
    EnemyKind k = r.Enemy(enemies[i], where);
    if (!seen.insert(k.value).second) r.Fail(where, "the value \"" + k.value + "\" is listed twice");
    kinds.enemies_.push_back(std::move(k));
  }
  return kinds;
}

// Names must match exactly, including case. The pointer refers into this MapKinds and is valid
// only while it lives; null means the table does not list the group.
const GroupKind* MapKinds::FindGroup(std::string_view name) const {
  for (const GroupKind& g : groups_)
    if (g.name == name) return &g;
  return nullptr;
}

// As with FindGroup, null means the value is not listed, and the caller has to handle it.
const EnemyKind* MapKinds::FindEnemy(std::string_view value) const {
  for (const EnemyKind& k : enemies_)
    if (k.value == value) return &k;
  return nullptr;
}

}  // namespace tr::game
