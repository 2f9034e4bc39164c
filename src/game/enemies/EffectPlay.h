#pragma once
// Makes its object's companion effects: `spawn` when the object is made, and `explode`
// whenever Explode is called (by name, for an animation to call). Both appear where the
// object is, turned as it is.
#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"

namespace tr::game {

class EffectPlay : public Behaviour {
 public:
  TemplateRef explode;
  TemplateRef spawn;

  static void DeclareFields(FieldList<EffectPlay>& f);

  void Spawn();
  void Explode();

  void Awake() override;

 private:
  void Play(const TemplateRef& effect);
};

}  // namespace tr::game
