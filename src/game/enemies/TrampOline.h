#pragma once
// A trampoline: a body landing on it (StompProbe) is launched upwards at the speed that
// takes it JumpPlatformBoost units high under its own gravity, however fast it fell.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace tr {
class Animator;
class BoxCollider2D;
}  // namespace tr

namespace tr::game {

class TrampOline : public Behaviour {
 public:
  int NumberOfRays = 5;
  LayerMask PlayerMask;
  float JumpPlatformBoost = 40;  // world units

  static void DeclareFields(FieldList<TrampOline>& f);

  void Awake() override;
  void Update() override;

 private:
  void CastRaysAbove();
  Ref<BoxCollider2D> _boxCollider;
  Ref<Animator> animator_;
};

}  // namespace tr::game
