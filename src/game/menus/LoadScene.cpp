/*
 * Adds the settable `tscene` to the fields inherited from LoadingScreen.
 */
#include "game/menus/LoadScene.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void LoadScene::DeclareFields(FieldList<LoadScene>& f) {
  f.Inherit<LoadingScreen>();
  TR_FIELD(f, tscene);
}

}  // namespace tr::game
