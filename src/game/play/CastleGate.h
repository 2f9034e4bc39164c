#pragma once
// The castle gate behind the finish flag: the player entering it vanishes into it, the
// level-clear sequence starts and the level-finished jingle plays over the music.
#include "engine/core/Behaviour.h"

namespace tr::game {

class CastleGate : public Behaviour {
 public:
  static void DeclareFields(FieldList<CastleGate>& f);
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::game
