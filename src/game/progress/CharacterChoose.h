#pragma once
// Equips a character from a button without asking the shop: it writes "Character" as it
// is given, locked or not (a gift, a story reward), and saves at once.
#include "engine/core/Behaviour.h"

namespace tr::game {

class CharacterChoose : public Behaviour {
 public:
  static void DeclareFields(FieldList<CharacterChoose>& f);
  void Choose(int character);
};

}  // namespace tr::game
