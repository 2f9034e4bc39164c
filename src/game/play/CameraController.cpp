#include "game/play/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/play/SmoothDamp.h"

namespace tr::game {

void CameraController::DeclareFields(FieldList<CameraController>& f) { TR_FIELD(f, CameraSpeed); }

void CameraController::Awake() {
  // The view box: as wide as the main camera's view, 43 units tall, where the camera is now.
  const Camera* main = Camera::Main();
  // orthographicSize is half the view's height, so aspect 2 and size 10 give a width of 40;
  // without a main camera the width is 0.
  const float width = main ? 2.f * main->aspect * main->orthographicSize : 0.f;
  const Vec2 size{width, kViewBoxHeight};
  Vec2 offset;
  if (auto* box = GetComponent<BoxCollider2D>()) {
    box->size = size;
    offset = box->offset;
  }
  const Vec3 scale = transform().lossyScale();
  const Vec3 at = transform().position();
  CameraBounds.center = {at.x + offset.x * scale.x, at.y + offset.y * scale.y, at.z};
  // Extents are half sizes, and abs keeps them positive under a mirrored (negative) scale.
  CameraBounds.extents = {size.x * 0.5f * std::abs(scale.x), size.y * 0.5f * std::abs(scale.y), 0};
  Instance = this;
}

void CameraController::Start() {
  _camera = GetComponent<Camera>();
  if (GameObject* player = GameObject::FindWithTag(GameNames::kPlayerTag)) {
    _target = &player->transform();
    _lastTargetPosition = player->transform().position();
    _offsetZ = transform().position().z - _lastTargetPosition.z;
  }
  followsPlayer_ = true;
}

void CameraController::JumpCamera(Vec3 position) { transform().Teleport(position); }

void CameraController::KeepInside(const Bounds& area) {
  keepInside_ = true;
  area_ = area;
}

// Tests the right edge through the centre: with a box 80 wide and a stop at x 200, following ends
// once the camera reaches x 160.
void CameraController::StopAt(Vec3 stop) {
  if (stop.x > 0 && transform().position().x >= stop.x - 0.5f * CameraBounds.size().x) followsPlayer_ = false;
}

void CameraController::FixedUpdate() {
  if (const LevelLoad* level = GameManager::_levelLoad.Get()) {
    StopAt(level->exitPosition);
    StopAt(level->firstEnemyObstacle);
  }
  if (!followsPlayer_) return;
  const Transform* target = _target.Get();
  if (!target) return;
  const Vec3 player = target->position();
  const Vec3 wanted = player + Vec3{0, 0, 1} * _offsetZ;
  const Vec3 here = transform().position();
  Vec3 goal = wanted;
  if (keepInside_) {
    const float half = 0.5f * CameraBounds.size().x;
    const float lo = area_.min().x + half;
    const float hi = area_.max().x - half;
    goal.x = hi < lo ? area_.center.x : std::clamp(wanted.x, lo, hi);
  } else if (wanted.x < here.x) {
    // Only a player at or right of the view's centre pulls the camera: it never scrolls back.
    return;
  }
  const Vec3 p = SmoothDamp(here, goal, _currentVelocity, CameraSpeed, scene().engine().time.deltaTime());
  transform().SetPosition({p.x, here.y, p.z});
  _lastTargetPosition = player;
}

}  // namespace tr::game
