#pragma once
// The spawner's walk over a level map (private to the level loader): the top-level
// elements in file order, the fifteen independent group tests, the position rule and one
// handler per group. The handlers live in files by kind: MapSpawnerGroups.cpp (one template
// per object), MapSpawnerBlocks.cpp (blocks and the hidden bonus area), MapSpawnerEnemies.cpp
// (enemies and the sea).
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"

namespace tr {
class GameObject;
}

namespace tr::game {

class LevelLoad;
class SpawnObserver;

class MapSpawner {
 public:
  MapSpawner(LevelLoad& level, SpawnObserver* observer);
  // Walks the map text. False when the pass stopped at a malformed element (logged).
  bool Run(const std::string& mapText);

 private:
  struct Stop {};  // thrown to end the pass; the error is logged before

  void Walk(const pugi::xml_node& root);
  void ReadPosition(const pugi::xml_node& object);
  Vec3 Position() const;
  GameObject* Place(const TemplateRef& templ, const char* field);
  GameObject* Place(const TemplateRef& templ, const char* field, Vec3 at);

  // Tests 1 to 11: one template copy (or the player start) per object.
  void SingleTemplateGroup(const pugi::xml_node& group, int test);
  // Tests 12 to 14.
  void DestroyableBlocks(const pugi::xml_node& group);
  void BonusBlocks(const pugi::xml_node& group);
  void HiddenBonusLevel(const pugi::xml_node& group);
  // Test 15.
  void Enemies(const pugi::xml_node& group);
  void CreateSea();

  // The value of a required attribute, or the pass stops naming it.
  std::string Required(const pugi::xml_node& node, const char* attribute, const char* why);
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& reason);
  // Something the game accepts but a level designer almost certainly did not mean.
  void Notice(const pugi::xml_node& node, const std::string& reason);
  std::string Describe(const pugi::xml_node& node) const;
  int LineOf(const pugi::xml_node& node) const;

  LevelLoad& level_;
  SpawnObserver* observer_;
  std::vector<size_t> lineStarts_;
  std::string group_;  // name of the group being walked, for messages
  int playerObjects_ = 0;
  bool hiddenGroupSeen_ = false;
};

}  // namespace tr::game
