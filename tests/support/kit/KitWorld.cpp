/*
 * Builds kit test levels by hand, piece by piece. The constructor registers the components and
 * names the layers before any object exists, because terrain and player look their layers up by
 * name. Making a player also stores a pointer, which the controller lookup and settling depend on,
 * so the player comes before either of them.
 */
#include "support/kit/KitWorld.h"

#include <cmath>

#include "engine/core/EngineSettings.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "kit/CharacterBehavior.h"
#include "kit/KitComponents.h"
#include "kit/KitNames.h"
#include "kit/RaycastController2D.h"

namespace tr::kit::test {

namespace {
EngineSettings Settings(const std::filesystem::path& assets) {
  EngineSettings s;
  s.assetFolder = assets;
  // Must equal the frame length that Steps gives the runner; otherwise a frame would no longer
  // match one physics step.
  s.fixedDeltaTime = KitWorld::kStep;
  return s;
}
}  // namespace

void NameKitLayersAndTags(Engine& engine) {
  LayerTable& layers = LayerTable::Of(engine);
  const char* names[] = {"Platforms", "Player", "MovingPlatforms", "OneWayPlatforms", "Enemies", "EnemyProjectiles"};
  // The order of the list gives the numbers: "Enemies" at index 4 becomes layer 12. Moving a name
  // renumbers it, and a seventh name needs a higher loop limit.
  for (int i = 0; i < 6; ++i) layers.SetName(8 + i, names[i]);
  // Except for "Default", the layer names below repeat those in the list above, and the player's
  // tag and layer are the ones Player() sets. Change them together.
  KitNames& kit = KitNames::Of(engine);
  kit.playerTag = "Player";
  kit.enemyObstacleTag = "EnemyObstacle";
  kit.playerLayer = "Player";
  kit.hurtingLayers = {"Enemies", "EnemyProjectiles"};
  kit.passedObstacleLayer = "Platforms";
  kit.deadObstacleLayer = "Default";
  kit.platformLayers = {"Platforms", "MovingPlatforms", "OneWayPlatforms"};
  kit.projectileHitLayers = {"Platforms", "Enemies"};
}

KitWorld::KitWorld() : engine_(Settings(assets_.path())), runner_(engine_) {
  RegisterKitComponents();
  NameKitLayersAndTags(engine_);
}
KitWorld::~KitWorld() = default;

GameObject& KitWorld::Ground(Vec2 center, Vec2 size, const std::string& name) {
  GameObject& g = scene().CreateObject(name);
  g.SetLayer(LayerMask::NameToLayer("Platforms"));
  g.transform().SetPosition({center.x, center.y, 0});
  auto& box = g.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;  // the map's terrain colliders are triggers
  return g;
}

GameObject& KitWorld::Ramp(Vec2 foot, float angleDegrees, float run, bool risingRight) {
  // The angle is turned into radians for tan: 45 degrees over a run of 4 rises 4 units, 30 degrees
  // about 2.31.
  const float rise = run * std::tan(angleDegrees * 3.14159265f / 180.f);
  GameObject& g = scene().CreateObject("Ramp");
  g.SetLayer(LayerMask::NameToLayer("Platforms"));
  g.transform().SetPosition({foot.x, foot.y, 0});
  auto& poly = g.AddComponent<PolygonCollider2D>();
  // Points are relative to the foot and run counter-clockwise, with the underside one unit below
  // it. Rising right, the slope climbs from (0, 0) to (run, rise). Otherwise it falls from (0,
  // rise) to (run, 0), and the foot lies straight below the high end.
  if (risingRight) poly.points = {{0, -1}, {run, -1}, {run, rise}, {0, 0}};
  else poly.points = {{0, -1}, {run, -1}, {run, 0}, {0, rise}};
  poly.isTrigger = true;
  return g;
}

GameObject& KitWorld::Trigger(Vec2 center, Vec2 size, const std::string& name, Transform* parent) {
  GameObject& g = scene().CreateObject(name, parent);
  g.transform().SetPosition({center.x, center.y, 0});
  auto& box = g.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
  return g;
}

CharacterBehavior& KitWorld::Player(Vec3 feet) {
  GameObject& g = scene().CreateObject("Player");
  g.tag = "Player";
  g.SetLayer(LayerMask::NameToLayer("Player"));
  g.transform().SetPosition(feet);
  g.AddComponent<BoxCollider2D>();
  g.AddComponent<RaycastController2D>();
  g.AddComponent<SpriteRenderer>();
  // Controller(), PlayerObject() and Settle() use this pointer, so they need a player first; after
  // a second call they use the newer one.
  player_ = &g;
  return g.AddComponent<CharacterBehavior>();
}

RaycastController2D& KitWorld::Controller() { return *player_->GetComponent<RaycastController2D>(); }

bool KitWorld::Settle(int n) {
  // The step comes before the check, so even a player already at rest takes one, and n = 0 returns
  // false without stepping. Touching the ground is not enough: the vertical speed must be exactly
  // zero as well.
  for (int i = 0; i < n; ++i) {
    Steps(1);
    if (Controller().State().IsGrounded() && Controller().Speed().y == 0) return true;
  }
  return false;
}

}  // namespace tr::kit::test
