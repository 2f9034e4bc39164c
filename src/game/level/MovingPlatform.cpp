/*
 * Declares currentType as a reflected field, its names in the enum's order.
 */
#include "game/level/MovingPlatform.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void MovingPlatform::DeclareFields(FieldList<MovingPlatform>& f) {
  TR_ENUM(f, currentType, "Vertical", "horizontal", "zigzag");
}

}  // namespace tr::game
