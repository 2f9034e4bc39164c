#pragma once
// The fire flower: the player touching it takes the flower form at once (it can shoot
// from the next frame) and the flower goes out of play.
#include "engine/core/Behaviour.h"

namespace tr::game {

class Flower : public Behaviour {
 public:
  static void DeclareFields(FieldList<Flower>& f);
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::game
