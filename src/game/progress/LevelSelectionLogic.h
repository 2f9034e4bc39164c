#pragma once
// The scene levels' map: level icons on a map the player drags. At creation it reads each
// level's finished flag and stars from the store, opens the level after every finished
// one (so unlocking chains along the list), sets the icons and star badges, and tells the
// camera where to open. A tap (a press shorter than `reactTime`) on an open icon loads
// that scene level in the background, raises `text` for the loading text and saves the
// camera's place under "currentCamPos". A tap on one of the screen's buttons is the
// button's alone.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/progress/LevelList.h"

namespace tr {
class AsyncOperation;
}

namespace tr::game {

class CameraControls;

class LevelSelectionLogic : public Behaviour {
 public:
  std::vector<LevelList> levelList;  // in unlocking order
  Ref<CameraControls> cam;           // the main camera's, found at creation
  Vec2 touchPos;                     // the pointer on the map while it is held
  float touchTime = 0;               // seconds the pointer has been held
  float reactTime = 0.25f;           // a shorter press is a tap
  bool text = false;                 // a level is opening

  static void DeclareFields(FieldList<LevelSelectionLogic>& f);
  void Awake() override;
  void Update() override;

 private:
  void ReadProgress();
  void ShowLevels();
  void OpenLevelsUnder(Vec2 point);
  bool OnAButton(Vec2 viewPixel);
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
};

}  // namespace tr::game
