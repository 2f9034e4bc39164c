#include "game/level/MapSpawner.h"

#include <charconv>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/Objects.h"
#include "game/level/CopySprites.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapKinds.h"
#include "game/level/SpawnObserver.h"

namespace tr::game {

using tiled::TmxElement;

MapSpawner::MapSpawner(const LevelLoad& level, const MapKinds& kinds, SpawnObserver* observer)
    : level_(level), kinds_(kinds), observer_(observer) {}

SpawnResult MapSpawner::Run(const tiled::TmxDocument& map, const LevelValues& start) {
  result_ = SpawnResult{};
  result_.values = start;
  try {
    Walk(map);
  } catch (const Stop&) {
    result_.complete = false;
  }
  return result_;
}

void MapSpawner::Walk(const tiled::TmxDocument& map) {
  for (TmxElement n : map.Root().Children()) {
    if (n.Is("tileset")) {
      TilesetName(map, n);
      // A tileset kept in its own file has no name in the map: it is no group.
      if (n.Attribute("source")) continue;
    }
    // Tiled writes these when a map has custom properties or remembers an export target;
    // they have no name, and the game reads nothing from them.
    if (n.Is("properties") || n.Is("editorsettings")) {
      Notice(n, n.Is("properties") ? "map properties are not read by the game; skipped"
                                   : "Tiled's editor settings are not read by the game; skipped");
      continue;
    }
    // Every element is tested, whatever its kind: a tile layer named "coins" is walked too.
    std::string name = Required(n, "name", "every element at the top of the map needs a name");
    if (n.Is("group")) {
      group_ = name;
      NoteNestedGroups(n, name);
    }
    const GroupKind* kind = kinds_.FindGroup(name);
    if (!kind) continue;
    group_ = name;
    switch (kind->role) {
      case GroupRole::Copies:
      case GroupRole::PlayerStart:
      case GroupRole::Obstacles:
        SingleTemplateGroup(n, *kind);
        break;
      case GroupRole::BreakableBlocks:
        DestroyableBlocks(n, *kind);
        break;
      case GroupRole::BonusBlocks:
        BonusBlocks(n, *kind);
        break;
      case GroupRole::HiddenArea:
        HiddenBonusLevel(n, *kind);
        hiddenGroupSeen_ = true;
        break;
      case GroupRole::Enemies:
        Enemies(n);
        break;
    }
  }
}

void MapSpawner::NoteNestedGroups(TmxElement groupLayer, const std::string& topName) {
  for (TmxElement c : groupLayer.Children()) {
    if (c.Is("group")) NoteNestedGroups(c, topName);
    if (!c.Is("objectgroup")) continue;
    std::optional<std::string_view> name = c.Attribute("name");
    if (name && kinds_.FindGroup(*name))
      Notice(c, "object group \"" + std::string(*name) + "\" is inside the group layer \"" + topName +
                    "\": the spawner reads only groups at the top of the map, so nothing of it is placed");
  }
}

void MapSpawner::AddStandPoint(const std::string& what, Vec3 feet, TmxElement element) {
  result_.standPoints.push_back({what, feet, Describe(element), element.Line()});
}

// The tileset's image names the level's theme: each <image> child of an embedded tileset in
// turn (the last wins), the image of a tileset kept in a .tsx file as the loader read it
// (found by the line of its reference). An image collection has no one image.
void MapSpawner::TilesetName(const tiled::TmxDocument& map, TmxElement tileset) {
  if (!tileset.Attribute("source")) {
    for (TmxElement c : tileset.Children())
      if (c.Is("image")) result_.values.mapName = std::string(c.Attribute("source").value_or(""));
    return;
  }
  for (const tiled::TmxTileset& t : map.tilesets)
    if (t.line == tileset.Line() && !t.IsCollection()) result_.values.mapName = t.image.source;
}

MapSpawner::TilePosition MapSpawner::ReadPosition(TmxElement object) {
  auto read = [&](const char* attribute) {
    std::string text = Required(object, attribute, "an object needs a position");
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
      Fail(object, std::string("\"") + attribute + "\" is \"" + text +
                       "\", not a whole number of map pixels in the 32-bit range (snap the object to the grid)");
    return value;
  };
  int x = read("x");
  int y = read("y");
  // Integer division truncates towards zero on both sides of the origin.
  return {x / 32, -(y / 32)};
}

GameObject* MapSpawner::Place(const Placement& what, Vec3 at, TmxElement where) {
  Vec3 rotation = level_.transform().eulerAngles();
  std::string why;
  // For the checker, what the copy logs as an error while it is made (a component finding its
  // template incomplete): such a copy stands in the level but does not work as drawn.
  std::optional<LogCapture> copyLog;
  if (observer_) copyLog.emplace(false);
  GameObject* copy = level_.scene().engine().templates().Instantiate(what.templ, &at, &rotation, &why);
  if (!copy) {
    // The level lacks the object: the start has failed, though the pass goes on.
    ++result_.failedCopies;
    if (observer_)
      observer_->OnProblem({Describe(where), where.Line(), "no " + what.label + " placed: " + why, false, true, {}});
    return nullptr;
  }
  if (!observer_) return copy;
  bool broken = false;
  for (const LogEntry& e : copyLog->entries())
    if (e.level == LogLevel::Error) {
      broken = true;
      observer_->OnProblem(
          {Describe(where), where.Line(), "the " + what.label + " copy is broken: " + e.text, false, true, {}});
    }
  // A picture the template names but no atlas has: the copy plays but draws nothing there,
  // which the game only logs once when drawing. A designer must fix it, so it fails too.
  for (const MissingSprite& m : MissingSprites(*copy, level_.scene().engine().sprites())) {
    broken = true;
    observer_->OnProblem({Describe(where), where.Line(),
                          "the " + what.label + " copy draws sprite \"" + m.sprite + "\", which no atlas has (" +
                              m.field + ")",
                          false, true, {}});
  }
  if (broken) ++result_.failedCopies;
  observer_->OnPlaced(what.label, *copy);
  return copy;
}

std::string MapSpawner::Required(TmxElement node, const char* attribute, const char* why) {
  std::optional<std::string_view> a = node.Attribute(attribute);
  if (!a) Fail(node, std::string("no \"") + attribute + "\" attribute (" + why + ")");
  return std::string(*a);
}

void MapSpawner::Fail(TmxElement node, const std::string& reason) {
  int line = node.Line();
  Log::Error(level_.MapLabel() + ":" + std::to_string(line) + ": " + Describe(node) + ": " + reason +
             "; the spawn pass stops here");
  if (observer_) observer_->OnProblem({Describe(node), line, reason, true, true, {}});
  throw Stop{};
}

void MapSpawner::Notice(TmxElement node, const std::string& reason) {
  if (observer_) observer_->OnProblem({Describe(node), node.Line(), reason, false, false, {}});
}

std::string MapSpawner::Describe(TmxElement node) const {
  std::string s = "<" + std::string(node.Name());
  for (const char* key : {"name", "id"})
    if (std::optional<std::string_view> a = node.Attribute(key)) s += std::string(" ") + key + "=\"" + std::string(*a) + "\"";
  s += ">";
  // Below a top-level element: an object of a group, or one of its properties.
  TmxElement parent = node.Parent();
  bool inGroup = parent && parent.Parent();
  if (inGroup && !group_.empty()) s += " in group \"" + group_ + "\"";
  return s;
}

}  // namespace tr::game
