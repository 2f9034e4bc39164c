#pragma once
// A door of a scene level, a 3D trigger: the player stepping in wins, the scene is
// cleared and the win screen loads in the background.
#include "engine/core/Behaviour.h"

namespace tr::game {

class DoorWin : public Behaviour {
 public:
  static void DeclareFields(FieldList<DoorWin>& f);
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tr::game
