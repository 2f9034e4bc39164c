#pragma once
// Finds the player character (the object with the game's player tag) for kit objects that watch it
// every physics step: blocks, gravity platforms. The result is kept; while there is no
// player the scene is searched again only every few steps, not every step.
#include "engine/core/Ref.h"

namespace tr {
class Scene;
}

namespace tr::kit {

class CharacterBehavior;

class PlayerLookup {
 public:
  CharacterBehavior* Get(const Scene& scene);

 private:
  static constexpr int kSearchInterval = 25;
  Ref<CharacterBehavior> player_;
  int searchIn_ = 0;
};

}  // namespace tr::kit
