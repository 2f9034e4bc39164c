#pragma once
// The kit's power-up pickups: the mushroom (the character grows) and the star (the
// character is invincible for a while). The player touching one takes it: the character
// changes, the power-up sound plays and the pickup goes out of play (deactivated, not
// destroyed). Anything else touching it leaves it be. A mushroom template usually walks
// (SimpleWalk with a RaycastController2D) once it is out of its block.
#include "engine/core/Behaviour.h"

namespace tr::kit {

class PowerUp : public Behaviour {
 public:
  enum class TYPE { MUSHROOM = 0, STAR = 1 };
  TYPE currentType = TYPE::MUSHROOM;

  static void DeclareFields(FieldList<PowerUp>& f);

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::kit
