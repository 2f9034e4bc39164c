// Enemies and hazards, one per property of a spawn point, and the sea of sea levels.
#include "engine/core/GameObject.h"
#include "engine/core/components/Camera.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapKinds.h"
#include "game/level/MapSpawner.h"

namespace tr::game {

using tiled::TmxElement;

void MapSpawner::Enemies(TmxElement group) {
  for (TmxElement o : group.Children()) {
    if (!o.Is("object")) continue;
    Vec3 at = ReadPosition(o).World();
    for (TmxElement p : o.Children()) {
      if (!p.Is("properties")) continue;
      for (TmxElement q : p.Children()) {
        std::string v = Required(q, "value", "the value is the kind of enemy");
        const EnemyKind* kind = kinds_.FindEnemy(v);
        if (!kind) {
          Notice(q, "unknown enemy kind \"" + v + "\"; nothing is placed");
          continue;
        }
        Place(kind->For(level_.levelIndex), at, q);
        if (kind->makesSea && !result_.values.isCreateSea) {
          if (!hiddenGroupSeen_)
            Notice(q, "a sea fish before the \"hidden_bonus_level\" group: the sea is sized from fall and exit "
                      "points not read yet");
          CreateSea(kind->sea, q);
        }
      }
    }
  }
}

// One water body across the hidden bonus area, at the camera's height at level start.
void MapSpawner::CreateSea(const Placement& water, TmxElement where) {
  LevelValues& values = result_.values;
  values.isSea = true;
  values.isCreateSea = true;
  float width = values.exitPosition.x - values.fallPosition.x;
  float cameraY = 0;
  if (Camera* camera = Camera::Main()) cameraY = camera->transform().position().y;
  Vec3 at{values.fallPosition.x + width * 0.5f, cameraY, 0};
  if (GameObject* copy = Place(water, at, where)) copy->transform().SetLocalScale({width + 7.0f, 60.0f, 0});
}

}  // namespace tr::game
