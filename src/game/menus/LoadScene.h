#pragma once
// A loading screen for any scene: "Loading..." from its first frame, then `tscene`.
#include <string>

#include "game/menus/LoadingScreen.h"

namespace tr::game {

class LoadScene : public LoadingScreen {
 public:
  std::string tscene;

  static void DeclareFields(FieldList<LoadScene>& f);

 protected:
  bool StartsNow() override { return true; }
  std::string SceneToLoad() override { return tscene; }
};

}  // namespace tr::game
