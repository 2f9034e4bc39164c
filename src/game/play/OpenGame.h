#pragma once
// The banner that names the level at its start: "LEVEL n READY!!!" for two seconds, then
// its two halves slide apart (the upper one up, the lower one down) and half a second
// later the banner is gone for the rest of the level. The level is not paused meanwhile.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class RectTransform;
class Text;
}  // namespace tr::ui

namespace tr::game {

class OpenGame : public Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kSlideSeconds = 0.5f;  // until the banner is switched off
  static constexpr float kSlideDistance = 500;  // canvas units

  Ref<ui::RectTransform> _top;
  Ref<ui::RectTransform> _bottom;
  Ref<ui::Text> levelText;
  float _time = 0.5f;  // seconds each half takes to slide away

  static void DeclareFields(FieldList<OpenGame>& f);
  void Start() override;

 private:
  Routine ShowCo();
  Routine SlideAway(Ref<ui::RectTransform> half, float distance);
};

}  // namespace tr::game
