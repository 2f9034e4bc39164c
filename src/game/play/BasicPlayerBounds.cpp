#include "game/play/BasicPlayerBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/play/BasicLevelManager.h"
#include "kit/BasicCharacterBehavior.h"

namespace tr::game {

void BasicPlayerBounds::DeclareFields(FieldList<BasicPlayerBounds>& f) { f.Inherit<PlayerBounds>(); }

void BasicPlayerBounds::Start() {
  _player = GetComponent<kit::BasicCharacterBehavior>();
  _boxCollider = GetComponent<BoxCollider2D>();
  // Without a scene-level manager the rectangle stays empty and the bounds never act.
  if (const BasicLevelManager* level = BasicLevelManager::Instance.Get()) _bounds = level->LevelBounds;
}

bool BasicPlayerBounds::LeftEdge(float& left) {
  left = _bounds.min().x;
  return true;
}

void BasicPlayerBounds::ApplyBoundsBehavior(BoundsBehavior behavior, Vec2 constrainedPosition) {
  if (behavior == BoundsBehavior::Kill) {
    if (BasicLevelManager* level = BasicLevelManager::Instance.Get()) level->KillPlayer();
  }
  transform().SetPosition({constrainedPosition.x, constrainedPosition.y, 0});
}

}  // namespace tr::game
