#pragma once
// A coin: the player touching it adds one to the level's coin counter; the coin goes out
// of play (deactivated, not destroyed). Anything else touching it leaves it be.
#include "engine/core/Behaviour.h"

namespace tr::game {

class Coin : public Behaviour {
 public:
  static void DeclareFields(FieldList<Coin>& f);
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::game
