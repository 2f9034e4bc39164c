#pragma once
// Spins its object at a steady RotationSpeed (degrees a second about x, y and z) about its
// own axes or the world's: coins, saws, thrown bones. With a SwingArc it swings instead,
// back and forth up to SwingArc degrees either side of where it started, about the axis
// of RotationSpeed, fastest (at RotationSpeed) through the middle as a pendulum does: the
// ball on a chain.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"

namespace tr::game {

class AutoRotate : public Behaviour {
 public:
  Space RotationSpace = Space::Self;
  Vec3 RotationSpeed{100, 0, 0};
  float SwingArc = 0;  // degrees either side; 0 spins round and round

  static void DeclareFields(FieldList<AutoRotate>& f);

  // How far the swing has turned the object from where it started, in degrees.
  float Swung() const { return swung_; }

  void Update() override;

 private:
  float phase_ = 0;  // of the swing, radians
  float swung_ = 0;
};

}  // namespace tr::game
