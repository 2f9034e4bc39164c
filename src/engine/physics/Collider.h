#pragma once
// Base of the 3D colliders: trigger volumes of the scene levels (a death zone,
// a door). They report OnTriggerEnter / Stay / Exit to the behaviours of both
// objects, like the 2D colliders do.
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"
#include "engine/physics/Shape2D.h"

namespace tr {

class PhysicsSystem2D;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger = false;

  static void DeclareFields(FieldList<Collider>& f);

  // The world box (centre, size) the collider stands for now.
  virtual void WorldBox(Vec3& center, Vec3& size) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem2D;
  PhysicsSystem2D* system_ = nullptr;
  ShapeId box_;
  std::size_t activeIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace tr
