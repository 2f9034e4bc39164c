#include "game/play/Finish.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Slide.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/play/CameraController.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void Finish::DeclareFields(FieldList<Finish>& f) { TR_FIELD(f, flagObj); }

void Finish::OnTriggerEnter2D(Collider2D& other) {
  auto* character = other.gameObject().GetComponent<kit::CharacterBehavior>();
  if (!character) return;  // enemies, shots
  character->BehaviorState.LevelFinished = true;
  if (CameraController* camera = CameraController::Instance.Get()) camera->SetFollowsPlayer(false);
  GameObject* flag = flagObj.Get();
  if (!flag) return;
  Ref<Transform> moved = &flag->transform();
  const Vec3 from = moved->position();
  const Vec3 to = from - Vec3{0, kLowering, 0};
  // A new lowering takes over from one still running, so the two never pull the flag apart.
  StopRoutine(lowering_);
  lowering_ = StartRoutine(Slide(scene().engine().time, kLoweringSeconds, [moved, from, to](float t) {
    if (!moved) return false;
    moved->SetPosition(Blend(from, to, t));
    return true;
  }));
}

}  // namespace tr::game
