#pragma once
// The loading text of the level selection map: the map starts the level's load itself;
// this shows "Loading..." once the map says a level is opening (its `text` flag) and loads
// nothing. If the map gives that load up, the text goes back and waits for the next one.
#include "engine/core/Ref.h"
#include "game/menus/LoadingScreen.h"

namespace tr::game {

class LevelSelectionLogic;

class LoadingText : public LoadingScreen {
 public:
  Ref<LevelSelectionLogic> Level;

  static void DeclareFields(FieldList<LoadingText>& f);

 protected:
  bool StartsNow() override;
  std::string SceneToLoad() override { return ""; }
  bool StartsAgainAfterFailure() const override { return true; }
  bool LoadAbandoned() const override;
};

}  // namespace tr::game
