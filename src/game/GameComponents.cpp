#include "game/GameComponents.h"

#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/UIComponents.h"
#include "game/GameManager.h"
#include "game/level/BackgroundManager.h"
#include "game/level/LevelLoad.h"
#include "game/level/MovingPlatform.h"
#include "game/level/ScaleBackground.h"
#include "game/level/SurfaceModifier.h"
#include "game/level/Water.h"
#include "game/play/LevelManager.h"
#include "game/play/PlayComponents.h"
#include "kit/KitComponents.h"

namespace tr::game {

void RegisterGameComponents() {
  static const bool once = [] {
    // The layers below first: game scenes name their components too.
    RegisterPhysicsComponents();
    ui::RegisterUIComponents();
    kit::RegisterKitComponents();
    auto& r = ComponentRegistry::Instance();
    r.Register<GameManager>("GameManager");
    r.Register<LevelManager>("LevelManager");
    r.Register<LevelLoad>("LevelLoad");
    r.Register<MovingPlatform>("MovingPlatform");
    r.Register<BackgroundManager>("BackgroundManager");
    r.Register<ScaleBackground>("ScaleBackground");
    RegisterPlayComponents();
    r.Register<Water>("Water");
    r.Register<SurfaceModifier>("SurfaceModifier");
    return true;
  }();
  (void)once;
}

}  // namespace tr::game
