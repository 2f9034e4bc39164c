#pragma once
// Counts down, then moves on to the game-over screen through the GameEnd on the same object.
#include "game/play/CountDown.h"

namespace tr::game {

class GameOverTimer : public CountDown {
 public:
  GameOverTimer() : CountDown(5) {}
  static void DeclareFields(FieldList<GameOverTimer>& f);

 protected:
  void TimeUp() override;
};

}  // namespace tr::game
