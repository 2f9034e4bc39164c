#include "game/play/PlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/play/BasicGiveDamageToPlayer.h"
#include "game/play/BasicLevelManager.h"
#include "game/play/BasicPlayerBounds.h"
#include "game/play/CameraController.h"
#include "game/play/CheckPoint.h"
#include "game/play/Coin.h"
#include "game/play/Collide.h"
#include "game/play/Flower.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "game/play/HealthBar.h"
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
  // Damage, health and death zones.
  TR_REGISTER_COMPONENT(r, GiveDamageToPlayer);
  TR_REGISTER_COMPONENT(r, BasicGiveDamageToPlayer);
  TR_REGISTER_COMPONENT(r, Health);
  TR_REGISTER_COMPONENT(r, Collide);
  // The scene levels.
  TR_REGISTER_COMPONENT(r, BasicLevelManager);
  TR_REGISTER_COMPONENT(r, BasicPlayerBounds);
  TR_REGISTER_COMPONENT(r, HealthBar);
}

}  // namespace tr::game
