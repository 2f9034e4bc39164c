/*
 * Holds on to the player's CharacterBehavior and searches by tag while it has none.
 */
#include "kit/PlayerLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "kit/CharacterBehavior.h"
#include "kit/KitNames.h"

namespace tr::kit {

CharacterBehavior* PlayerLookup::Get(const Scene& scene) {
  // Starting from 0, the first call searches; after a miss, 24 calls skip and the 25th searches.
  if (!player_ && --searchIn_ <= 0) {
    searchIn_ = kSearchInterval;
    const std::string& tag = KitNames::Of(scene.engine()).playerTag;
    if (GameObject* p = tag.empty() ? nullptr : scene.FindWithTag(tag)) player_ = p->GetComponent<CharacterBehavior>();
  }
  return player_.Get();
}

}  // namespace tr::kit
