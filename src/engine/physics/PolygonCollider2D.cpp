#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Reflection.h"

namespace tr {

void PolygonCollider2D::DeclareFields(FieldList<PolygonCollider2D>& f) {
  f.Inherit<Collider2D>();
  f.Add("points", &PolygonCollider2D::points);
}

Geometry2D PolygonCollider2D::LocalGeometry() const { return PolygonGeometry{points, offset}; }

}  // namespace tr
