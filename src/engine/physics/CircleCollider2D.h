#pragma once
// A circle collider; a non-uniform object scale sizes it by its larger axis.
#include "engine/physics/Collider2D.h"

namespace tr {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void DeclareFields(FieldList<CircleCollider2D>& f);
  Geometry2D LocalGeometry() const override;
  bool GeometryIs(const Geometry2D& g) const override;
};

}  // namespace tr
