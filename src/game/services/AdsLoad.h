#pragma once
// Requests an interstitial when its scene is created.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::game {

class Admobs;

class AdsLoad : public Behaviour {
 public:
  Ref<Admobs> Admob;
  static void DeclareFields(FieldList<AdsLoad>& f);
  void Awake() override;
};

}  // namespace tr::game
