#pragma once
// An axis-aligned box by centre and half extents, in world units: the camera's view box
// and the rectangle the player bounds keep the player inside. A record, so a scene can set
// one ("LevelBounds.center", "LevelBounds.extents").
#include "engine/math/Vec.h"

namespace tr {
template <class T>
class FieldList;  // engine/core/Reflection.h
}  // namespace tr

namespace tr::game {

struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size

  Vec3 size() const { return extents * 2.f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool IsEmpty() const { return extents.x == 0 && extents.y == 0 && extents.z == 0; }

  static void DeclareFields(FieldList<Bounds>& f);
};

}  // namespace tr::game
