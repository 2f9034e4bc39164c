#include "game/level/MapSpawner.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "game/level/LevelLoad.h"
#include "game/level/SpawnObserver.h"

namespace tr::game {

MapSpawner::MapSpawner(LevelLoad& level, SpawnObserver* observer) : level_(level), observer_(observer) {}

bool MapSpawner::Run(const std::string& mapText) {
  lineStarts_ = {0};
  for (size_t i = 0; i < mapText.size(); ++i)
    if (mapText[i] == '\n') lineStarts_.push_back(i + 1);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(mapText.data(), mapText.size());
  if (!parsed) {
    // The map loader read this text already, so this only happens to a map it refused.
    std::string reason = std::string("the map is not well-formed XML: ") + parsed.description();
    Log::Error(level_.MapLabel() + ": " + reason);
    if (observer_) observer_->OnProblem({"map", LineOf(doc), reason, true});
    return false;
  }
  try {
    Walk(doc.document_element());
  } catch (const Stop&) {
    return false;
  }
  return true;
}

void MapSpawner::Walk(const pugi::xml_node& root) {
  static const char* const kGroups[] = {"player",
                                        "checkpoint",
                                        "finish",
                                        "coins",
                                        "stand_destroy_blocks",
                                        "trampoline",
                                        "enemies_obstacles",
                                        nullptr,  // the four vertical platform names
                                        "platform_horizontal",
                                        "platform_gravity",
                                        "platform_zigzag"};
  for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    if (std::strcmp(n.name(), "tileset") == 0) {
      for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), "image") == 0)
          level_.mapName = c.attribute("source").value();
    }
    // Each test reads the name again: the tests are independent, not alternatives.
    auto nameIs = [&](const char* wanted) {
      std::string name = Required(n, "name", "every element at the top of the map needs a name");
      return name == wanted;
    };
    for (int test = 0; test < 11; ++test) {
      bool match = kGroups[test] ? nameIs(kGroups[test])
                                 : nameIs("platform_vertical") || nameIs("platform_vertical_multiple") ||
                                       nameIs("platform_motor") || nameIs("platform_motor_big");
      if (match) {
        group_ = n.attribute("name").value();
        SingleTemplateGroup(n, test);
      }
    }
    if (nameIs("destroyable_blocks")) {
      group_ = "destroyable_blocks";
      DestroyableBlocks(n);
    }
    if (nameIs("bonus_blocks")) {
      group_ = "bonus_blocks";
      BonusBlocks(n);
    }
    if (nameIs("hidden_bonus_level")) {
      group_ = "hidden_bonus_level";
      HiddenBonusLevel(n);
      hiddenGroupSeen_ = true;
    }
    if (nameIs("enemies")) {
      group_ = "enemies";
      Enemies(n);
    }
  }
}

void MapSpawner::ReadPosition(const pugi::xml_node& object) {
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
  level_.posX = x / 32;
  level_.posY = -(y / 32);
}

Vec3 MapSpawner::Position() const { return {static_cast<float>(level_.posX), static_cast<float>(level_.posY), 0}; }

GameObject* MapSpawner::Place(const TemplateRef& templ, const char* field) { return Place(templ, field, Position()); }

GameObject* MapSpawner::Place(const TemplateRef& templ, const char* field, Vec3 at) {
  GameObject* copy = Instantiate(templ, at, level_.transform().eulerAngles());
  if (copy && observer_) observer_->OnPlaced(field, *copy);
  return copy;
}

std::string MapSpawner::Required(const pugi::xml_node& node, const char* attribute, const char* why) {
  pugi::xml_attribute a = node.attribute(attribute);
  if (!a) Fail(node, std::string("no \"") + attribute + "\" attribute (" + why + ")");
  return a.value();
}

void MapSpawner::Fail(const pugi::xml_node& node, const std::string& reason) {
  int line = LineOf(node);
  Log::Error(level_.MapLabel() + ":" + std::to_string(line) + ": " + Describe(node) + ": " + reason +
             "; the spawn pass stops here");
  if (observer_) observer_->OnProblem({Describe(node), line, reason, true});
  throw Stop{};
}

void MapSpawner::Notice(const pugi::xml_node& node, const std::string& reason) {
  if (observer_) observer_->OnProblem({Describe(node), LineOf(node), reason, false});
}

std::string MapSpawner::Describe(const pugi::xml_node& node) const {
  std::string s = std::string("<") + node.name();
  for (const char* key : {"name", "id"})
    if (pugi::xml_attribute a = node.attribute(key)) s += std::string(" ") + key + "=\"" + a.value() + "\"";
  s += ">";
  pugi::xml_node parent = node.parent();
  bool inGroup = parent && parent.parent() && parent.parent().type() != pugi::node_document;
  if (inGroup && !group_.empty()) s += " in group \"" + group_ + "\"";
  return s;
}

int MapSpawner::LineOf(const pugi::xml_node& node) const {
  ptrdiff_t offset = node.offset_debug();
  if (offset < 0) return 0;
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<size_t>(offset));
  return static_cast<int>(it - lineStarts_.begin());
}

}  // namespace tr::game
