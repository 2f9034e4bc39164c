#pragma once
// The win screen of the scene levels: its button moves "LEVEL" on to the next scene level
// (it stops at 4; saved at once; once per win) and returns to the scene levels' map at
// build index 1.
#include "engine/core/Behaviour.h"

namespace tr::game {

class WinControl : public Behaviour {
 public:
  static constexpr int kLastSceneLevel = 4;

  static void DeclareFields(FieldList<WinControl>& f);
  void Tolevelselect();

 private:
  bool counted_ = false;  // this win is in "LEVEL"
};

}  // namespace tr::game
