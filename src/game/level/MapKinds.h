#pragma once
// The table that says what a level map's object groups and enemy kinds become
// (assets/config/map-kinds.json, docs/level-design.md): for each group name the way its
// objects are placed and the template they copy, for each "enemies" value its template.
// A template is named either by a template field of the level loader (a "slot" such as
// "snailPre", which the level scene sets) or, for kinds the scene has no field for, by
// the template's own name. Adding an enemy kind is a template file and one line of the
// table.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TemplateRef.h"

namespace tr {
class TemplateStore;
}

namespace tr::game {

class LevelLoad;

// A table that cannot be used: the file, the entry (empty for the whole file), the line
// where the entry (or the JSON fault) is, and why.
class MapKindsError : public std::runtime_error {
 public:
  MapKindsError(std::string file, std::string entry, std::string reason, int line = 0);
  const std::string& File() const { return file_; }
  const std::string& Entry() const { return entry_; }
  const std::string& Reason() const { return reason_; }
  int Line() const { return line_; }  // 1-based; 0 when not tied to a line

 private:
  std::string file_, entry_, reason_;
  int line_ = 0;
};

// A template as the table resolved it.
struct Placement {
  std::string label;  // the slot or template name: how reports name the copies
  TemplateRef templ;
};

// What a group's handler does with its objects.
enum class GroupRole {
  Copies,           // one template copy per object
  PlayerStart,      // the player start; nothing is copied
  Obstacles,        // copies, and the camera stop at the greatest tile x
  BreakableBlocks,  // a block per properties element, look and item from properties "1" and "2"
  BonusBlocks,      // a block per properties element, item from property "1"
  HiddenArea,       // markers and the recorded points of the hidden bonus area
  Enemies,          // one copy per property, looked up by the property's value
};

struct GroupKind {
  std::string name;
  GroupRole role = GroupRole::Copies;
  Placement place;  // empty for the player start and the enemies
};

struct EnemyKind {
  struct ByLevel {
    int from = 0, to = 0;  // level numbers, both included
    bool otherwise = false;  // the last choice: every level no range above takes
    Placement place;
  };
  std::string value;
  Placement place;               // unless chosen by level
  std::vector<ByLevel> byLevel;  // when not empty, the template follows the level number
  bool makesSea = false;         // the first one of a map places the sea
  Placement sea;

  const Placement& For(int level) const;
};

class MapKinds {
 public:
  // Where the shipped table lives in the asset folder.
  static constexpr const char* kFile = "config/map-kinds.json";

  // Reads the table from JSON text; `file` names it in errors. Slots are looked up among
  // `level`'s template fields (their values as the scene set them); templates named
  // directly must exist in `templates`. Throws MapKindsError.
  static MapKinds Read(const std::string& text, const std::string& file, const LevelLoad& level,
                       TemplateStore& templates);

  const GroupKind* FindGroup(std::string_view name) const;
  const EnemyKind* FindEnemy(std::string_view value) const;

  const std::vector<GroupKind>& Groups() const { return groups_; }
  const std::vector<EnemyKind>& Enemies() const { return enemies_; }

 private:
  std::vector<GroupKind> groups_;
  std::vector<EnemyKind> enemies_;
};

}  // namespace tr::game
