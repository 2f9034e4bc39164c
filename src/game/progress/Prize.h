#pragma once
// A prize of gold and soul, its amounts drawn when the scene starts: gold from 10·p up to
// (not including) 500·p, soul from 10·p to 50·p, p being "PlayTime" (1 when missing). The
// player may double it once; Save pays it into "MONEY" and "SOUL" and saves at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Button;
class Text;
}  // namespace tr::ui

namespace tr::game {

class Prize : public Behaviour {
 public:
  int goldprize = 0, soulprize = 0;
  Ref<ui::Text> goldnumber, soulnumber;
  bool doubletime = false;
  Ref<ui::Button> doubleButton;  // optional: switched off once the prize is doubled

  static void DeclareFields(FieldList<Prize>& f);

  void Start() override;
  void Update() override;
  void Double();
  // Pays the amounts on offer; each call pays again (the scene decides when it is called).
  void Save();
};

}  // namespace tr::game
