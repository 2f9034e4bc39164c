/*
 * Declares the inherited controller fields for reflection and adds none.
 */
#include "kit/RaycastController2D.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void RaycastController2D::DeclareFields(FieldList<RaycastController2D>& f) { f.Inherit<CharacterController2D>(); }

}  // namespace tr::kit
