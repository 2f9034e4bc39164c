#pragma once
// The scene levels' health display: a bar whose fill shrinks as the character loses
// health. Every frame the fill's right anchor is set to Health / MaxHealth (0 to 1), so
// a contact shows at once and a respawn fills it again; at no health the fill is hidden.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class RectTransform;
}
namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

class HealthBar : public Behaviour {
 public:
  Ref<kit::CharacterBehavior> character;  // whose health is shown
  Ref<ui::RectTransform> fill;            // stretched from the bar's left edge
  float shown = 1;                        // the fraction shown last

  static void DeclareFields(FieldList<HealthBar>& f);
  void Start() override { Update(); }
  void Update() override;
};

}  // namespace tr::game
