#pragma once
// A polygon collider: any simple outline (concave ones too), in the object's
// space plus `offset`. An outline that crosses itself is refused with an error
// in the log, and the collider then collides with nothing until it is fixed.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace tr {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  static void DeclareFields(FieldList<PolygonCollider2D>& f);
  Geometry2D LocalGeometry() const override;
  bool GeometryIs(const Geometry2D& g) const override;
};

}  // namespace tr
