#include "game/play/PlayComponents.h"

#include "engine/core/Reflection.h"
#include "game/play/CameraController.h"
#include "game/play/CheckPoint.h"
#include "game/play/Coin.h"
#include "game/play/Flower.h"
#include "game/play/InputManager.h"
#include "game/play/PlayerBounds.h"

namespace tr::game {

void RegisterPlayComponents() {
  static const bool once = [] {
    auto& r = ComponentRegistry::Instance();
    r.Register<CameraController>("CameraController");
    r.Register<InputManager>("InputManager");
    r.Register<CheckPoint>("CheckPoint");
    r.Register<Coin>("Coin");
    r.Register<Flower>("Flower");
    r.Register<PlayerBounds>("PlayerBounds");
    return true;
  }();
  (void)once;
}

}  // namespace tr::game
