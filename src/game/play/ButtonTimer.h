#pragma once
// Counts down, then shows an object (a button that appears after a delay).
#include "engine/core/Ref.h"
#include "game/play/CountDown.h"

namespace tr::game {

class ButtonTimer : public CountDown {
 public:
  Ref<GameObject> objectToShow;

  ButtonTimer() : CountDown(5) {}
  static void DeclareFields(FieldList<ButtonTimer>& f);

 protected:
  void TimeUp() override;
};

}  // namespace tr::game
