#include "game/level/MapSpawner.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapKinds.h"
#include "game/level/SpawnObserver.h"

namespace tr::game {

using tiled::TmxElement;

MapSpawner::MapSpawner(const LevelLoad& level, const MapKinds& kinds, SpawnObserver* observer)
    : level_(level), kinds_(kinds), observer_(observer) {}

SpawnResult MapSpawner::Run(TmxElement root, const LevelValues& start) {
  result_ = SpawnResult{start, true};
  try {
    Walk(root);
  } catch (const Stop&) {
    result_.complete = false;
  }
  return result_;
}

void MapSpawner::Walk(TmxElement root) {
  for (TmxElement n : root.Children()) {
    if (n.Is("tileset"))
      for (TmxElement c : n.Children())
        if (c.Is("image")) result_.values.mapName = std::string(c.Attribute("source").value_or(""));
    // Every element is tested, whatever its kind: a tile layer named "coins" is walked too.
    std::string name = Required(n, "name", "every element at the top of the map needs a name");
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

GameObject* MapSpawner::Place(const Placement& what, Vec3 at) {
  GameObject* copy = Instantiate(what.templ, at, level_.transform().eulerAngles());
  if (copy && observer_) observer_->OnPlaced(what.label, *copy);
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
  if (observer_) observer_->OnProblem({Describe(node), line, reason, true});
  throw Stop{};
}

void MapSpawner::Notice(TmxElement node, const std::string& reason) {
  if (observer_) observer_->OnProblem({Describe(node), node.Line(), reason, false});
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
