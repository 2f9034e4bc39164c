#include "game/enemies/Leap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/FallDown.h"
#include "kit/ObjectMover.h"

namespace tr::game {

void Leap::DeclareFields(FieldList<Leap>& f) {
  TR_FIELD(f, Height);
  TR_FIELD(f, Distance);
  TR_FIELD(f, AirTime);
  TR_FIELD(f, Pause);
  TR_FIELD(f, FlipSprite);
  TR_FIELD(f, FlipOnFall);
}

// Start, not Awake: the spawner places the copy after its creation step.
void Leap::Start() {
  sprite_ = GetComponent<SpriteRenderer>();
  fall_ = GetComponent<kit::FallDown>();
  spot_ = transform().position();
  lastY_ = spot_.y;
  started_ = true;
  StartRoutine(Leaping());
}

void Leap::OnEnable() {
  if (started_) StartRoutine(Leaping());
}

void Leap::OnDisable() { StopAllRoutines(); }

void Leap::Update() {
  if (fall_ && fall_->_isFalled) SetEnabled(false);
}

// After the frame's routines, so the look follows this frame's move.
void Leap::LateUpdate() {
  const float y = transform().position().y;
  if (FlipOnFall && sprite_ && y != lastY_) sprite_->flipY = y < lastY_;
  lastY_ = y;
}

Routine Leap::Leaping() {
  Ref<Transform> moved = &transform();
  while (true) {
    co_await WaitForSeconds(Pause);
    const Vec3 from = spot_;
    const Vec3 to = from + Vec3(direction_ * Distance, 0, 0);
    if (FlipSprite && sprite_ && Distance != 0) sprite_->flipX = direction_ > 0;
    Routine arc = kit::ObjectMover::JumpObject(moved, from, to, Height, AirTime);
    co_await arc;
    spot_ = to;
    direction_ = -direction_;
  }
}

}  // namespace tr::game
