#pragma once
// A small headless level for the kit's tests: terrain pieces as the map loader builds
// them (trigger colliders on "Platforms"), and a player object as its template has it.
// One frame is exactly one physics step, so tests count steps. Its engine reads an empty
// asset folder: a kit test builds what it needs itself and never reads the game's files.
// Its engine has the names of NameKitLayersAndTags.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runner.h"
#include "engine/math/Vec.h"
#include "support/common/TempFolder.h"

namespace tr::kit {
class CharacterBehavior;
class RaycastController2D;
}  // namespace tr::kit

namespace tr::kit::test {

// The tags and layers a game gives the kit, as the kit's tests use them: layers 8
// "Platforms", 9 "Player", 10 "MovingPlatforms", 11 "OneWayPlatforms", 12 "Enemies",
// 13 "EnemyProjectiles"; tags "Player" and "EnemyObstacle".
void NameKitLayersAndTags(Engine& engine);

class KitWorld {
 public:
  static constexpr float kStep = 0.02f;

  KitWorld();
  ~KitWorld();

  Scene& scene() { return engine_.scene(); }
  Engine& engine() { return engine_; }

  // Axis-aligned terrain box by centre and size.
  GameObject& Ground(Vec2 center, Vec2 size, const std::string& name = "Ground");
  // A ramp rising to the right from `foot` by `angleDegrees` over `run` units, filled below.
  GameObject& Ramp(Vec2 foot, float angleDegrees, float run, bool risingRight = true);
  // A trigger box on the default layer (markers, volumes, traps, obstacles).
  GameObject& Trigger(Vec2 center, Vec2 size, const std::string& name = "Trigger", Transform* parent = nullptr);

  // Player: tag "Player", layer 9, BoxCollider2D, RaycastController2D, SpriteRenderer,
  // CharacterBehavior; its position is at its feet.
  CharacterBehavior& Player(Vec3 feet);
  RaycastController2D& Controller();
  GameObject& PlayerObject() { return *player_; }

  void Steps(int n) { runner_.RunFrames(n, static_cast<double>(kStep)); }
  // Steps until the player stands on the ground (at most n); true if it did.
  bool Settle(int n = 200);

 private:
  tr::test::TempFolder assets_{"kit-assets"};
  Engine engine_;
  Runner runner_;
  GameObject* player_ = nullptr;
};

}  // namespace tr::kit::test
