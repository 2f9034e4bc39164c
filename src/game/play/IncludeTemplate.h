#pragma once
// Places one copy of a template into the scene at the includer's creation step, so that a
// scene can hold a whole piece (the level's HUD) kept in its own template file. The copy
// is a root object of its own; its creation steps run inside this one's.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace tr::game {

class IncludeTemplate : public Behaviour {
 public:
  TemplateRef include;
  Ref<GameObject> copy;  // not set in the scene: the placed copy

  static void DeclareFields(FieldList<IncludeTemplate>& f);
  void Awake() override;
};

}  // namespace tr::game
