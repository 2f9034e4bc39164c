/*
 * Enters AdCard in the shared component registry, which knows components by name.
 */
#include "engine/ads/AdComponents.h"

#include "engine/ads/AdCard.h"
#include "engine/core/ComponentRegistry.h"

namespace tr::ads {

void RegisterAdComponents() {
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), AdCard);
}

}  // namespace tr::ads
