#pragma once
// Base of the 2D colliders. A collider puts one shape into its scene's physics
// world (PhysicsSystem2D) while it is active and enabled, on its object's layer,
// where its object is; it follows the object when its transform, layer,
// trigger flag or geometry fields change (seen at the next physics step or
// query). Triggers report OnTriggerEnter2D / Stay2D / Exit2D to the behaviours
// of both objects.
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"
#include "engine/physics/Shape2D.h"

namespace tr {

class PhysicsSystem2D;

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;  // in the object's space

  static void DeclareFields(FieldList<Collider2D>& f);

  // World bounds (lower-left corner, size) where the object is now; empty
  // while the collider is off or its geometry is unusable.
  Rect bounds() const;
  // The shape in the scene's world, ShapeId{} while there is none.
  ShapeId shape() const { return shape_; }

  // The geometry in the object's space, before its scale.
  virtual Geometry2D LocalGeometry() const = 0;
  // Whether the fields still describe `g`; checked at every sync, so it
  // compares in place instead of building a geometry.
  virtual bool GeometryIs(const Geometry2D& g) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem2D;
  PhysicsSystem2D* system_ = nullptr;
  ShapeId shape_;
  // What the world was last given, to notice changes.
  std::uint64_t syncedVersion_ = 0;
  int syncedLayer_ = -1;
  bool syncedTrigger_ = false;
  Geometry2D syncedGeometry_;
  bool geometryFailed_ = false;
  std::size_t activeIndex_ = static_cast<std::size_t>(-1);  // in the system's list of active colliders
};

}  // namespace tr
