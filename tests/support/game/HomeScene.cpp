/*
 * Splits a tap into two frames, so the press is latched before the release arrives.
 */
#include "support/game/HomeScene.h"

namespace tr::game::testing {

void HomeScene::Tap(float x, float y) {
  input_.PointerPress({x, y});
  Frame();
  input_.PointerRelease({x, y});
  Frame();
}

}  // namespace tr::game::testing
