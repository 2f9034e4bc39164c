/*
 * Describes the circle as a CircleGeometry and tells whether a given geometry still matches it.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflection.h"

namespace tr {

void CircleCollider2D::DeclareFields(FieldList<CircleCollider2D>& f) {
  f.Inherit<Collider2D>();
  TR_FIELD(f, radius);
}

Geometry2D CircleCollider2D::LocalGeometry() const { return CircleGeometry{radius, offset}; }

bool CircleCollider2D::GeometryIs(const Geometry2D& g) const {
  auto* c = std::get_if<CircleGeometry>(&g);
  // Exact float comparison: any edit to radius or offset counts as changed.
  return c && c->radius == radius && c->offset == offset;
}

}  // namespace tr
