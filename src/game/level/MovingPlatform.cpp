#include "game/level/MovingPlatform.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void MovingPlatform::DeclareFields(FieldList<MovingPlatform>& f) {
  f.Enum("currentType", &MovingPlatform::currentType, {"Vertical", "horizontal", "zigzag"});
}

}  // namespace tr::game
