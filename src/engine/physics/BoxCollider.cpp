/*
 * Declares the box's fields for reflection and derives its world box from the object's transform.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace tr {

void BoxCollider::DeclareFields(FieldList<BoxCollider>& f) {
  f.Inherit<Collider>();
  TR_FIELD(f, center);
  TR_FIELD(f, size);
}

void BoxCollider::WorldBox(Vec3& worldCenter, Vec3& worldSize) const {
  worldCenter = transform().TransformPoint(center);
  Vec3 s = transform().lossyScale();
  // Absolute values keep a mirrored object's box positive: size 2 at scale -1 gives 2.
  worldSize = {std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
}

}  // namespace tr
