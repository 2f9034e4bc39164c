#include "game/play/Bounds.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void Bounds::DeclareFields(FieldList<Bounds>& f) {
  TR_FIELD(f, center);
  TR_FIELD(f, extents);
}

}  // namespace tr::game
