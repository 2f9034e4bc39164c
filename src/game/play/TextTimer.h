#pragma once
// Counts down, then switches off a mission text.
#include "engine/core/Ref.h"
#include "game/play/CountDown.h"

namespace tr::ui {
class Text;
}

namespace tr::game {

class TextTimer : public CountDown {
 public:
  Ref<ui::Text> Missiontext;

  TextTimer() : CountDown(3) {}
  static void DeclareFields(FieldList<TextTimer>& f);

 protected:
  void TimeUp() override;
};

}  // namespace tr::game
