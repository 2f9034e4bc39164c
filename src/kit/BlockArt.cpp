/*
 * Looks for a sprite on the block itself first, then on its child "Art", and returns null when
 * neither has one.
 */
#include "kit/BlockArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"

namespace tr::kit {

SpriteRenderer* BlockArt(const GameObject& block) {
  if (auto* own = block.GetComponent<SpriteRenderer>()) return own;
  const Transform* art = block.transform().Find("Art");
  return art ? art->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace tr::kit
