#pragma once
// Shows the interstitial when its scene is created (if one has loaded by then).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::game {

class Admobs;

class Adview : public Behaviour {
 public:
  Ref<Admobs> admobs;
  static void DeclareFields(FieldList<Adview>& f);
  void Awake() override;
};

}  // namespace tr::game
