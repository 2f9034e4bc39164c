// The kit's components are registered here rather than in their own files: a static
// library drops object files that no code refers to, and a template may name a component
// that no code mentions.
#include "kit/KitComponents.h"

#include "engine/core/Reflection.h"
#include "kit/AudioManager.h"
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
#include "kit/WaterPhysicsVolume2D.h"

namespace tr::kit {

void RegisterKitComponents() {
  static const bool once = [] {
    auto& r = ComponentRegistry::Instance();
    r.Register<CharacterController2D>("CharacterController2D");
    r.Register<RaycastController2D>("RaycastController2D");
    r.Register<CharacterBehavior>("CharacterBehavior");
    r.Register<HiddenObject>("HiddenObject");
    r.Register<Block>("Block");
    r.Register<ControllerPhysicsVolume2D>("ControllerPhysicsVolume2D");
    r.Register<WaterPhysicsVolume2D>("WaterPhysicsVolume2D");
    r.Register<AudioManager>("AudioManager");
    r.Register<SimpleWalk>("SimpleWalk");
    r.Register<FallDown>("FallDown");
    r.Register<ButtonActivated>("ButtonActivated");
    r.Register<CharacterShoot>("CharacterShoot");
    r.Register<Projectile>("Projectile");
    r.Register<PlatformMotion>("PlatformMotion");
    r.Register<PowerUp>("PowerUp");
    return true;
  }();
  (void)once;
}

}  // namespace tr::kit
