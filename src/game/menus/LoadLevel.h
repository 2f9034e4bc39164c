#pragma once
// A way into the scene levels' map: at its start it loads "SelectLevel" in the background,
// with no text and no wait.
#include "engine/core/Behaviour.h"

namespace tr::game {

class LoadLevel : public Behaviour {
 public:
  static void DeclareFields(FieldList<LoadLevel>& f);
  void Start() override;
};

}  // namespace tr::game
