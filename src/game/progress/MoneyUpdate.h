#pragma once
// A gold counter: shows "MONEY" every frame, so a purchase or a grant anywhere shows at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Text;
}

namespace tr::game {

class MoneyUpdate : public Behaviour {
 public:
  Ref<ui::Text> Money;
  int gold = 0;  // the value read last

  static void DeclareFields(FieldList<MoneyUpdate>& f);
  void Start() override { Update(); }
  void Update() override;
};

}  // namespace tr::game
