#pragma once
// Counts down, then moves on to the win screen through the GameEnd on the same object.
#include "game/play/CountDown.h"

namespace tr::game {

class WinTimer : public CountDown {
 public:
  WinTimer() : CountDown(3) {}
  static void DeclareFields(FieldList<WinTimer>& f);

 protected:
  void TimeUp() override;
};

}  // namespace tr::game
