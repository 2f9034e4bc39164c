/*
 * Takes frame time off and calls the subclass's TimeUp; the test is strict, so exactly 0 waits
 * another frame.
 */
#include "game/play/CountDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr::game {

void CountDown::DeclareFields(FieldList<CountDown>& f) { TR_FIELD(f, timeLeft); }

void CountDown::Update() {
  timeLeft -= scene().engine().time.deltaTime();
  if (timeLeft < 0) TimeUp();
}

}  // namespace tr::game
