#pragma once
// A screen that waits for a tap: the first press of the primary pointer (a finger or the
// left mouse button) shows "Loading..." and, 3 s later, loads the scene level "LEVEL"
// ("LV" + the number stored when the press came; missing reads 0).
#include "game/menus/LoadingScreen.h"

namespace tr::game {

class SceneLoader : public LoadingScreen {
 public:
  int levelx = 0;  // the scene level read from "LEVEL"

  static void DeclareFields(FieldList<SceneLoader>& f);

 protected:
  bool StartsNow() override;
  std::string SceneToLoad() override;
  bool StartsAgainAfterFailure() const override { return true; }
};

}  // namespace tr::game
