#pragma once
// Scales a background picture so that it covers the camera's whole view, plus `delta`.
#include "engine/core/Behaviour.h"

namespace tr::game {

class ScaleBackground : public Behaviour {
 public:
  float delta = 0.1f;  // overscan added to both scale factors

  static void DeclareFields(FieldList<ScaleBackground>& f);
  void Start() override { Resize(); }
  void Resize();
};

}  // namespace tr::game
