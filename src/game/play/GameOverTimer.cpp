#include "game/play/GameOverTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/play/GameEnd.h"

namespace tr::game {

void GameOverTimer::DeclareFields(FieldList<GameOverTimer>& f) { f.Inherit<CountDown>(); }

// Without a GameEnd beside it there is nothing to call: the scene must pair them.
void GameOverTimer::TimeUp() {
  if (GameEnd* end = gameObject().GetComponent<GameEnd>()) end->GameLose();
}

}  // namespace tr::game
