/*
 * Registers nothing for reflection: the field list is left as it came.
 */
#include "game/services/BannerDestroy.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void BannerDestroy::DeclareFields(FieldList<BannerDestroy>& f) {}

}  // namespace tr::game
