#include "engine/ads/AdComponents.h"

#include "engine/ads/AdCard.h"
#include "engine/core/Reflection.h"

namespace tr::ads {

void RegisterAdComponents() {
  static const bool once = [] {
    ComponentRegistry::Instance().Register<AdCard>("AdCard");
    return true;
  }();
  (void)once;
}

}  // namespace tr::ads
