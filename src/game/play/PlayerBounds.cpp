#include "game/play/PlayerBounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void PlayerBounds::DeclareFields(FieldList<PlayerBounds>& f) {
  // The names follow the order of the BoundsBehavior values 0, 1 and 2; keep both lists in step.
  const std::vector<std::string> names = {"Nothing", "Constrain", "Kill"};
  TR_ENUM(f, Above, names);
  TR_ENUM(f, Below, names);
  TR_ENUM(f, Left, names);
  TR_ENUM(f, Right, names);
}

void PlayerBounds::Start() {
  _player = GetComponent<kit::CharacterBehavior>();
  _boxCollider = GetComponent<BoxCollider2D>();
  // The rectangle is the camera's view box as measured at its creation; it never moves.
  if (const CameraController* camera = CameraController::Instance.Get()) _bounds = camera->CameraBounds;
}

void PlayerBounds::Update() {
  const kit::CharacterBehavior* player = _player.Get();
  if (player && player->BehaviorState.IsDead) return;
  const BoxCollider2D* box = _boxCollider.Get();
  const Vec3 scale = transform().localScale();
  const float hx = box ? box->size.x * std::fabs(scale.x) / 2 : 0.f;
  const float hy = box ? box->size.y * std::fabs(scale.y) / 2 : 0.f;
  if (_bounds.IsEmpty()) return;
  const Vec3 lo = _bounds.min();
  const Vec3 hi = _bounds.max();

  // Each test reads the position afresh, so a correction made above is seen below.
  Vec3 p = transform().position();
  if (Above != BoundsBehavior::Nothing && p.y + hy > hi.y) ApplyBoundsBehavior(Above, {p.x, hi.y - hy});
  p = transform().position();
  if (Below != BoundsBehavior::Nothing && p.y - hy < lo.y) ApplyBoundsBehavior(Below, {p.x, lo.y + hy});
  p = transform().position();
  if (Right != BoundsBehavior::Nothing && p.x + hx > hi.x) ApplyBoundsBehavior(Right, {hi.x - hx, p.y});
  p = transform().position();
  float left = 0;
  if (!LeftEdge(left)) return;
  if (Left != BoundsBehavior::Nothing && p.x - hx < left) ApplyBoundsBehavior(Left, {left + hx, p.y});
}

bool PlayerBounds::LeftEdge(float& left) {
  Camera* view = _view.Get();
  if (!view || !view->enabled() || !view->gameObject().activeInHierarchy()) _view = view = Camera::Main();
  if (!view) return false;
  left = view->transform().position().x - _bounds.size().x / 2;
  return true;
}

void PlayerBounds::ApplyBoundsBehavior(BoundsBehavior behavior, Vec2 constrainedPosition) {
  if (behavior == BoundsBehavior::Kill) {
    if (LevelManager* level = LevelManager::Instance.Get()) level->KillPlayer();
  }
  // Constrain and Kill both end here, and z is set to 0 each time.
  transform().SetPosition({constrainedPosition.x, constrainedPosition.y, 0});
}

}  // namespace tr::game
