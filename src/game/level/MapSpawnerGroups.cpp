// The groups that place one template copy per object: the player start, checkpoints, the
// finish, coins, stand-on blocks, trampolines, obstacles and the moving platforms.
#include "engine/core/GameObject.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapKinds.h"
#include "game/level/MapSpawner.h"
#include "game/play/CheckPoint.h"
#include "game/play/Finish.h"
#include "game/play/LevelManager.h"

namespace tr::game {

using tiled::TmxElement;

void MapSpawner::SingleTemplateGroup(TmxElement group, const GroupKind& kind) {
  for (TmxElement e : group.Children()) {
    // Anything but an object (a group's own properties) is skipped: counting it as an
    // entry would place a phantom copy at the previous object's position.
    if (!e.Is("object")) {
      Notice(e, "not an object; ignored");
      continue;
    }
    TilePosition at = ReadPosition(e);
    if (kind.role == GroupRole::PlayerStart) {
      if (++playerObjects_ == 2) Notice(e, "a second player start; the last one read wins");
      Vec3 start = at.World();
      result_.values.spawnPlayerPosition = start;
      if (LevelManager* manager = LevelManager::Instance.Get()) manager->currentCheckPoint = start;
      if (GameObject* player = level_.playerPre.Get()) player->transform().SetPosition(start);
      AddStandPoint("the player start", start, e);
      continue;
    }
    if (kind.role == GroupRole::Obstacles) {
      float x = static_cast<float>(at.x);
      if (at.x <= 0) Notice(e, "an obstacle at tile x " + std::to_string(at.x) + " (0 or less) never stops the camera");
      if (x > greatestObstacleX_) {
        greatestObstacleX_ = x;
        result_.values.firstEnemyObstacle = at.World();
      }
    }
    GameObject* copy = Place(kind.place, at.World(), e);
    // Only the checker looks at where they stand.
    if (!observer_ || !copy) continue;
    if (copy->GetComponent<CheckPoint>()) AddStandPoint("a checkpoint", at.World(), e);
    if (copy->GetComponent<Finish>()) AddStandPoint("the finish", at.World(), e);
  }
}

}  // namespace tr::game
