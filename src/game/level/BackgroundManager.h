#pragma once
// The level's backdrop: a far and a near picture chosen by the map's tileset (once, on the
// first frame after the spawner recorded it), the bonus backdrop while the player is in the
// hidden bonus area (the sea picture in sea levels), and the level's own pictures again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::game {

class BackgroundManager : public Behaviour {
 public:
  enum class BACKGROUND_STYLE { CASTLE = 0, CAVE = 1, UNDER = 2, DESERT1 = 3, RAIN_FOREST = 4, WILLWEST = 5 };

  BACKGROUND_STYLE currentStyle = BACKGROUND_STYLE::DESERT1;
  std::vector<Ref<SpriteRenderer>> layerBg;  // 0: far layer, 1: near layer
  // Sprite names by slot. Far: 0 desert, 1 rain forest, 2 west, 3 sea backdrop, 4 bonus
  // backdrop, 5 castle. Near: 0 desert, 1 rain forest, 2 west.
  std::vector<std::string> layer1List;
  std::vector<std::string> layer2List;
  bool isLoad = false;

  static void DeclareFields(FieldList<BackgroundManager>& f);
  void Start() override;
  void Update() override;

  void ChangeBackground();  // the bonus backdrop
  void RevertBackground();  // the level's own pictures again

 private:
  // Far and near pictures by slot; a negative slot leaves that layer as it is.
  void Show(int farSlot, int nearSlot);
};

}  // namespace tr::game
