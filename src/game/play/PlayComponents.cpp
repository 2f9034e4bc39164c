/*
 * Passes six component types to the single ComponentRegistry, one macro line per type; a play
 * component added to this group needs its own line here before scenes and templates can name it.
 */
#include "game/play/PlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/play/CameraController.h"
#include "game/play/CheckPoint.h"
#include "game/play/Coin.h"
#include "game/play/Flower.h"
#include "game/play/InputManager.h"
#include "game/play/PlayerBounds.h"

namespace tr::game {

void RegisterPlayComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, CameraController);
  TR_REGISTER_COMPONENT(r, InputManager);
  TR_REGISTER_COMPONENT(r, CheckPoint);
  TR_REGISTER_COMPONENT(r, Coin);
  TR_REGISTER_COMPONENT(r, Flower);
  TR_REGISTER_COMPONENT(r, PlayerBounds);
}

}  // namespace tr::game
