/*
 * Describes the polyline as an EdgeChainGeometry and tells whether a given geometry still matches
 * it.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Reflection.h"

namespace tr {

void EdgeCollider2D::DeclareFields(FieldList<EdgeCollider2D>& f) {
  f.Inherit<Collider2D>();
  TR_FIELD(f, points);
  TR_FIELD(f, closed);
}

Geometry2D EdgeCollider2D::LocalGeometry() const { return EdgeChainGeometry{points, closed, offset}; }

bool EdgeCollider2D::GeometryIs(const Geometry2D& g) const {
  auto* e = std::get_if<EdgeChainGeometry>(&g);
  // Comparing the points takes time in proportion to their number when nothing changed.
  return e && e->points == points && e->closed == closed && e->offset == offset;
}

}  // namespace tr
