#include "kit/PlayerLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "kit/CharacterBehavior.h"

namespace tr::kit {

CharacterBehavior* PlayerLookup::Get(const Scene& scene) {
  if (!player_ && --searchIn_ <= 0) {
    searchIn_ = kSearchInterval;
    if (GameObject* p = scene.FindWithTag("Player")) player_ = p->GetComponent<CharacterBehavior>();
  }
  return player_.Get();
}

}  // namespace tr::kit
