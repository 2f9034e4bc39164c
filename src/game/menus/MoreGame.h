#pragma once
// Three menu buttons that open web pages: the maker's other games, the privacy policy and
// the game's own store page. The addresses are settings (config/services.json, "links").
#include "engine/core/Behaviour.h"

namespace tr::game {

class MoreGame : public Behaviour {
 public:
  static void DeclareFields(FieldList<MoreGame>& f);
  void More();
  void Privacy();
  void Rate();

 private:
  void Open(const char* which);
};

}  // namespace tr::game
