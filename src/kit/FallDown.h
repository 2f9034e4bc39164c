#pragma once
// Lets a dead body sink out of the level: once _isFalled is set the object moves down at
// speedFall units per second and is deactivated (not destroyed) below KillHeight.
// Dying enemies set it; it keeps working when their other behaviours are switched off.
#include "engine/core/Behaviour.h"

namespace tr::kit {

class FallDown : public Behaviour {
 public:
  static constexpr float kKillHeight = -25;

  bool _isFalled = false;
  float speedFall = 10;  // units per second

  static void DeclareFields(FieldList<FallDown>& f);

  void Fall() { _isFalled = true; }
  void Update() override;
};

}  // namespace tr::kit
