/*
 * Describes the rectangle as a BoxGeometry and tells whether a given geometry still matches it.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Reflection.h"

namespace tr {

void BoxCollider2D::DeclareFields(FieldList<BoxCollider2D>& f) {
  f.Inherit<Collider2D>();
  TR_FIELD(f, size);
}

Geometry2D BoxCollider2D::LocalGeometry() const { return BoxGeometry{size, offset, 0}; }

bool BoxCollider2D::GeometryIs(const Geometry2D& g) const {
  // Null when another kind of shape is held, which counts as changed.
  auto* b = std::get_if<BoxGeometry>(&g);
  return b && b->size == size && b->offset == offset;
}

}  // namespace tr
