#pragma once
// The menu's way on: to the shop, into the story or, once two story scenes are behind the
// player ("Story" above 1), straight to the scene levels' map, or to any scene a button
// names. "Story" is read once, at start.
#include <string>

#include "engine/core/Behaviour.h"

namespace tr::game {

class LoadNewScene : public Behaviour {
 public:
  int story = 0;  // "Story", read at start

  static void DeclareFields(FieldList<LoadNewScene>& f);
  void Start() override;
  void UpgradeRoom();
  void Tolevelselect();
  void LoadAnyScene(const std::string& scene);
};

}  // namespace tr::game
