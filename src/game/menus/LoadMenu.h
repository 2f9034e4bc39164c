#pragma once
// The start-up screen: "Loading..." from its first frame, then the menu "MyHome".
#include "game/menus/LoadingScreen.h"

namespace tr::game {

class LoadMenu : public LoadingScreen {
 public:
  static void DeclareFields(FieldList<LoadMenu>& f);

 protected:
  bool StartsNow() override { return true; }
  std::string SceneToLoad() override;
};

}  // namespace tr::game
