// The kit's components, by name, for the templates that use them (why a list: see
// engine/core/ComponentRegistry.h).
#include "kit/KitComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "kit/AudioManager.h"
#include "kit/BasicCharacterBehavior.h"
#include "kit/Block.h"
#include "kit/ButtonActivated.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/CharacterShoot.h"
#include "kit/ControllerPhysicsVolume2D.h"
#include "kit/FallDown.h"
#include "kit/HiddenObject.h"
#include "kit/PlatformMotion.h"
#include "kit/PowerUp.h"
#include "kit/Projectile.h"
#include "kit/RaycastController2D.h"
#include "kit/SimpleWalk.h"
#include "kit/Trap.h"
#include "kit/WaterPhysicsVolume2D.h"

namespace tr::kit {

void RegisterKitComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, CharacterController2D);
  TR_REGISTER_COMPONENT(r, RaycastController2D);
  TR_REGISTER_COMPONENT(r, CharacterBehavior);
  TR_REGISTER_COMPONENT(r, BasicCharacterBehavior);
  TR_REGISTER_COMPONENT(r, HiddenObject);
  TR_REGISTER_COMPONENT(r, Block);
  TR_REGISTER_COMPONENT(r, ControllerPhysicsVolume2D);
  TR_REGISTER_COMPONENT(r, WaterPhysicsVolume2D);
  TR_REGISTER_COMPONENT(r, AudioManager);
  TR_REGISTER_COMPONENT(r, SimpleWalk);
  TR_REGISTER_COMPONENT(r, FallDown);
  TR_REGISTER_COMPONENT(r, ButtonActivated);
  TR_REGISTER_COMPONENT(r, CharacterShoot);
  TR_REGISTER_COMPONENT(r, Projectile);
  TR_REGISTER_COMPONENT(r, PlatformMotion);
  TR_REGISTER_COMPONENT(r, PowerUp);
  TR_REGISTER_COMPONENT(r, Trap);
}

}  // namespace tr::kit
