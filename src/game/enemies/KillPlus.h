#pragma once
// A kill quota: Kill1() takes one off the kills still required, kept in the store under
// "KillLeft" (the template's `kill` is the quota until something is stored; the count may
// go below 0 once the quota is filled). Kill2() to Kill9() count up in-memory tallies that
// start from the template's values with each copy. Scene or animation events call them
// by name.
#include "engine/core/Behaviour.h"

namespace tr::game {

class KillPlus : public Behaviour {
 public:
  int kill = 0;
  int kill1 = 0, kill2 = 0, kill3 = 0, kill4 = 0, kill5 = 0, kill6 = 0, kill7 = 0, kill8 = 0, kill9 = 0;

  static void DeclareFields(FieldList<KillPlus>& f);

  void Kill1();
  void Kill2() { ++kill2; }
  void Kill3() { ++kill3; }
  void Kill4() { ++kill4; }
  void Kill5() { ++kill5; }
  void Kill6() { ++kill6; }
  void Kill7() { ++kill7; }
  void Kill8() { ++kill8; }
  void Kill9() { ++kill9; }
};

}  // namespace tr::game
