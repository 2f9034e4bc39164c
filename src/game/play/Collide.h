#pragma once
// The scene levels' fall into the void: when the 3D death zone (tag "DeadZone") enters
// this 3D trigger, the game-over panel shows with "Try Again".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Text;
class RectTransform;
}  // namespace tr::ui

namespace tr::game {

class Collide : public Behaviour {
 public:
  Ref<ui::Text> gameover;                // the text that shows the message
  Ref<ui::RectTransform> GameoverPanel;  // the panel that is shown

  static void DeclareFields(FieldList<Collide>& f);
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tr::game
