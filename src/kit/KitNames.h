#pragma once
// The tags and collision layers the kit's components look for. The kit knows no names of
// its own: the game sets them on each engine at start (KitNames::Of(engine)), before its
// scenes load. Left empty, a search by tag finds nothing, a layer switch leaves layers as
// they are and a default mask is empty.
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"

namespace tr {
class Engine;
}

namespace tr::kit {

struct KitNames {
  // Tags.
  std::string playerTag;         // the player character's object
  std::string enemyObstacleTag;  // obstacle triggers the player passes on the way
  // Layers, by name.
  std::string playerLayer;                       // the player character's
  std::vector<std::string> hurtingLayers;        // their pairs with playerLayer are off while it is hurt
  std::string passedObstacleLayer;               // an obstacle the player has passed holds it up from then on
  std::string deadObstacleLayer;                 // every obstacle, once the player is dead
  std::vector<std::string> platformLayers;       // what a controller stands on by default (PlatformMask)
  std::vector<std::string> projectileHitLayers;  // what a projectile hits by default (HitMask)

  // The engine's names.
  static KitNames& Of(Engine& engine);

  // Through the engine's layer table: the number of a layer name (-1 for none or an
  // unknown name) and the mask of a list of names (unknown names add nothing).
  static int Layer(Engine& engine, const std::string& name);
  static LayerMask Mask(Engine& engine, const std::vector<std::string>& names);
};

}  // namespace tr::kit
