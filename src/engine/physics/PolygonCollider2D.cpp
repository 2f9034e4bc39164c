/*
 * Hands a polygon collider's outline and offset to the collider code as PolygonGeometry, and tells
 * whether a given geometry still equals them.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Reflection.h"

namespace tr {

void PolygonCollider2D::DeclareFields(FieldList<PolygonCollider2D>& f) {
  f.Inherit<Collider2D>();
  TR_FIELD(f, points);
}

Geometry2D PolygonCollider2D::LocalGeometry() const { return PolygonGeometry{points, offset}; }

bool PolygonCollider2D::GeometryIs(const Geometry2D& g) const {
  auto* p = std::get_if<PolygonGeometry>(&g);
  return p && p->points == points && p->offset == offset;
}

}  // namespace tr
