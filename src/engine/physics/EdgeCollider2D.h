#pragma once
// A polyline collider (a closed loop when `closed`): only its edges collide.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace tr {

class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
  bool closed = false;

  static void DeclareFields(FieldList<EdgeCollider2D>& f);
  Geometry2D LocalGeometry() const override;
  bool GeometryIs(const Geometry2D& g) const override;
};

}  // namespace tr
