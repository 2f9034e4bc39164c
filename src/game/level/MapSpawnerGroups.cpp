// The groups that place one template copy per object: the player start, checkpoints, the
// finish, coins, stand-on blocks, trampolines, obstacles and the moving platforms.
#include <cstring>

#include "engine/core/GameObject.h"
#include "game/level/LevelLoad.h"
#include "game/level/MapSpawner.h"
#include "game/play/LevelManager.h"

namespace tr::game {

void MapSpawner::SingleTemplateGroup(const pugi::xml_node& group, int test) {
  struct Kind {
    const TemplateRef LevelLoad::*templ;
    const char* field;
  };
  static const Kind kKinds[] = {
      {nullptr, nullptr},  // player: moved, not copied
      {&LevelLoad::checkPointPre, "checkPointPre"},
      {&LevelLoad::finishPre, "finishPre"},
      {&LevelLoad::coinPre, "coinPre"},
      {&LevelLoad::standDestroyPre, "standDestroyPre"},
      {&LevelLoad::trampOlinePre, "trampOlinePre"},
      {&LevelLoad::enemyObstacle, "enemyObstacle"},
      {&LevelLoad::verticalMovingPlatform, "verticalMovingPlatform"},
      {&LevelLoad::horizontalMovingPlatform, "horizontalMovingPlatform"},
      {&LevelLoad::gravityPlatform, "gravityPlatform"},
      {&LevelLoad::zigzagMovingPlatform, "zigzagMovingPlatform"},
  };
  constexpr int kPlayer = 0, kObstacle = 6;
  for (pugi::xml_node e = group.first_child(); e; e = e.next_sibling()) {
    if (e.type() != pugi::node_element) continue;
    // Anything but an object (a group's own properties) is skipped: counting it as an
    // entry would place a phantom copy at the previous object's position.
    if (std::strcmp(e.name(), "object") != 0) {
      Notice(e, "not an object; ignored");
      continue;
    }
    ReadPosition(e);
    if (test == kPlayer) {
      if (++playerObjects_ == 2) Notice(e, "a second player start; the last one read wins");
      level_.spawnPlayerPosition = Position();
      if (LevelManager* manager = LevelManager::Instance.Get()) manager->currentCheckPoint = level_.spawnPlayerPosition;
      if (GameObject* player = level_.playerPre.Get()) player->transform().SetPosition(level_.spawnPlayerPosition);
      continue;
    }
    if (test == kObstacle) {
      float x = static_cast<float>(level_.posX);
      if (level_.posX <= 0) Notice(e, "an obstacle at tile x " + std::to_string(level_.posX) +
                                          " (0 or less) never stops the camera");
      if (x > level_._temp) {
        level_._temp = x;
        level_.firstEnemyObstacle = Position();
      }
    }
    Place(level_.*kKinds[test].templ, kKinds[test].field);
  }
}

}  // namespace tr::game
