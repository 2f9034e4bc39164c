#pragma once
// A checkpoint: the player touching it makes it the respawn point. There is no order
// among checkpoints and no "taken" flag, so walking back through an earlier one makes
// that one the respawn point again.
#include "engine/core/Behaviour.h"

namespace tr::game {

class CheckPoint : public Behaviour {
 public:
  static void DeclareFields(FieldList<CheckPoint>& f);
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::game
