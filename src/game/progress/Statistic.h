#pragma once
// Creates the clear counter "PlayTimeX" (0) the first time a scene holding it is made, and
// saves the store.
#include "engine/core/Behaviour.h"

namespace tr::game {

class Statistic : public Behaviour {
 public:
  static void DeclareFields(FieldList<Statistic>&) {}
  void Awake() override;
};

}  // namespace tr::game
