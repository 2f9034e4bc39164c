#pragma once
// The finish flag's pole: the player passing it stops the camera for the rest of the
// level and lowers the flag 9 units over one second. Every entry lowers it another 9
// units from wherever it hangs then.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::game {

class Finish : public Behaviour {
 public:
  static constexpr float kLowering = 9;  // world units per entry
  static constexpr float kLoweringSeconds = 1;

  Ref<GameObject> flagObj;  // the flag's picture

  static void DeclareFields(FieldList<Finish>& f);
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  RoutineId lowering_;
};

}  // namespace tr::game
