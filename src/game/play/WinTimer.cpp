#include "game/play/WinTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/play/GameEnd.h"

namespace tr::game {

void WinTimer::DeclareFields(FieldList<WinTimer>& f) { f.Inherit<CountDown>(); }

// Without a GameEnd beside it there is nothing to call: the scene must pair them.
void WinTimer::TimeUp() {
  if (GameEnd* end = gameObject().GetComponent<GameEnd>()) end->GameWin();
}

}  // namespace tr::game
