#include "game/GameNames.h"

#include "engine/core/LayerTable.h"
#include "kit/KitNames.h"

namespace tr::game {

using namespace GameNames;

void RegisterGameNames(Engine& engine) {
  LayerTable& layers = LayerTable::Of(engine);
  layers.SetName(8, kPlatformsLayer);
  layers.SetName(9, kPlayerLayer);
  layers.SetName(10, kMovingPlatformsLayer);
  layers.SetName(11, kOneWayPlatformsLayer);
  layers.SetName(12, kEnemiesLayer);
  layers.SetName(13, kEnemyProjectilesLayer);
  layers.SetName(14, kPlayerProjectilesLayer);

  kit::KitNames& kit = kit::KitNames::Of(engine);
  kit.playerTag = kPlayerTag;
  kit.enemyObstacleTag = kEnemyObstacleTag;
  kit.playerLayer = kPlayerLayer;
  // The short invulnerability after a hit: enemies and their shots pass through.
  kit.hurtingLayers = {kEnemiesLayer, kEnemyProjectilesLayer};
  // An obstacle the player has passed is terrain; once the player is dead, it is nothing
  // special any more.
  kit.passedObstacleLayer = kPlatformsLayer;
  kit.deadObstacleLayer = kDefaultLayer;
  kit.platformLayers = {kPlatformsLayer, kMovingPlatformsLayer, kOneWayPlatformsLayer};
  kit.projectileHitLayers = {kPlatformsLayer, kEnemiesLayer};
}

}  // namespace tr::game
