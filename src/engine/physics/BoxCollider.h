#pragma once
// An axis-aligned 3D box collider: `center` and `size` in the object's space,
// scaled by the object's scale. The object's rotation is not applied.
#include "engine/physics/Collider.h"

namespace tr {

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

  static void DeclareFields(FieldList<BoxCollider>& f);
  void WorldBox(Vec3& center, Vec3& size) const override;
};

}  // namespace tr
