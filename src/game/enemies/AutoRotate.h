#pragma once
// Spins its object at a steady RotationSpeed (degrees a second about x, y and z) about its
// own axes or the world's: coins, saws, thrown bones.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"

namespace tr::game {

class AutoRotate : public Behaviour {
 public:
  Space RotationSpace = Space::Self;
  Vec3 RotationSpeed{100, 0, 0};

  static void DeclareFields(FieldList<AutoRotate>& f);

  void Update() override;
};

}  // namespace tr::game
