#pragma once
// A rectangle collider, centred on the object plus `offset`.
#include "engine/physics/Collider2D.h"

namespace tr {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  static void DeclareFields(FieldList<BoxCollider2D>& f);
  Geometry2D LocalGeometry() const override;
  bool GeometryIs(const Geometry2D& g) const override;
};

}  // namespace tr
