#pragma once
// The game's own tags and collision layers, in one place, and the set-up that tells an
// engine about them: the names of its layer table and the names the character kit looks
// for. Whatever makes an engine to play the game's scenes calls RegisterGameNames on it
// before the first scene loads.
namespace tr {
class Engine;
}

namespace tr::game {

namespace GameNames {
// Tags.
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kEnemyObstacleTag[] = "EnemyObstacle";
inline constexpr char kDeadZoneTag[] = "DeadZone";  // the scene levels' 3D death zone
// Collision layers: the engine's layer 0, and the game's 8 to 14.
inline constexpr char kDefaultLayer[] = "Default";
inline constexpr char kPlatformsLayer[] = "Platforms";
inline constexpr char kPlayerLayer[] = "Player";
inline constexpr char kMovingPlatformsLayer[] = "MovingPlatforms";
inline constexpr char kOneWayPlatformsLayer[] = "OneWayPlatforms";
inline constexpr char kEnemiesLayer[] = "Enemies";
inline constexpr char kEnemyProjectilesLayer[] = "EnemyProjectiles";
inline constexpr char kPlayerProjectilesLayer[] = "PlayerProjectiles";
}  // namespace GameNames

// Names the game's layers in the engine's layer table and gives the kit the game's tags
// and layers. Safe to call again.
void RegisterGameNames(Engine& engine);

}  // namespace tr::game
