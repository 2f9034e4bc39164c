// CharacterBehavior: the triggers the character meets, and the hidden-area passage.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Slide.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/KitPhysics.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/CharacterSounds.h"
#include "kit/ControllerPhysicsVolume2D.h"
#include "kit/HiddenObject.h"
#include "kit/KitNames.h"
#include "kit/LevelHooks.h"
#include "kit/Trap.h"

namespace tr::kit {

namespace {
constexpr float kSinkSeconds = 2.f;
constexpr float kSinkDepth = 10.f;
// Distance from the view's left edge to the landing point, for a camera centred on its view. With
// a width of 20 and a landing x of 100, the camera goes to 106.2, its left edge is 96.2 and the
// landing lies 3.8 inside.
constexpr float kLandingFromViewLeft = 3.8f;
constexpr float kReturnDropHeight = 5.f;
}  // namespace

// A trap ends the handling at once, so nothing else on the same object takes effect; a character
// already dead is not killed again. Marker and volume are checked independently, and one object
// may be both.
void CharacterBehavior::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = KitPhysics::ObjectOf(other);
  if (object.GetComponent<Trap>()) {
    if (!BehaviorState.IsDead) LevelHooks::Of(scene().engine()).KillPlayer(*this);
    return;
  }
  if (auto* marker = object.GetComponent<HiddenObject>()) {
    canGoThrough = true;
    posXGoThrough = object.transform().position().x;
    _hiddenType = marker->currentType;
  }
  if (auto* volume = object.GetComponent<ControllerPhysicsVolume2D>()) {
    // The record is copied, so Parameters() answers from this copy until the exit resets it, even
    // if the volume's own values change meanwhile.
    override_ = volume->BehaviorParameters;
    if (controller_) controller_->SetOverrideParameters(volume->ControllerParameters);
    BehaviorState.Diving = true;
  }
}

void CharacterBehavior::OnTriggerExit2D(Collider2D& other) {
  GameObject& object = KitPhysics::ObjectOf(other);
  // An obstacle the player has passed through becomes solid behind it.
  const KitNames& names = KitNames::Of(scene().engine());
  // After death the layers are left alone, so a late exit cannot undo the layer Kill gave the
  // obstacles.
  if (!names.enemyObstacleTag.empty() && object.tag == names.enemyObstacleTag && !BehaviorState.IsDead) {
    const int solid = KitNames::Layer(scene().engine(), names.passedObstacleLayer);
    if (solid >= 0) object.SetLayer(solid);
  }
  if (object.GetComponent<HiddenObject>()) canGoThrough = false;
  if (object.GetComponent<ControllerPhysicsVolume2D>()) {
    override_.reset();
    if (controller_) controller_->ResetParameters();
    BehaviorState.Diving = false;
  }
}

// --- Hidden-area passage -----------------------------------------------------------------

void CharacterBehavior::GoEnter() {
  if (!canGoThrough || goThrough || BehaviorState.IsDead) return;
  CharacterSounds::Of(scene().engine()).PlayCharacterGoDown();
  StartRoutine(GoThroughCo());
}

Routine CharacterBehavior::GoThroughCo() {
  goThrough = true;
  BehaviorState.CanMoveFreely = false;
  if (controller_) {
    controller_->SetForce({});
    controller_->CollisionsOff();
    controller_->GravityActive(false);
  }
  // Behind the scenery while it sinks; the order it had comes back on arrival, so the
  // character is not drawn behind the pole, blocks and platforms for the rest of the level.
  if (sprite_) {
    orderBeforePassage_ = sprite_->sortingOrder;
    sprite_->sortingOrder = -1;
  }
  const Vec3 here = transform().position();
  const Vec3 from{posXGoThrough, here.y, here.z};
  const Vec3 to{posXGoThrough, here.y - kSinkDepth, here.z};
  Ref<Transform> moved = &transform();
  Routine sink = Slide(scene().engine().time, kSinkSeconds, [moved, from, to](float t) {
    if (!moved) return false;
    moved->SetPosition(Blend(from, to, t));
    return true;
  });
  co_await sink;
  goThrough = false;
  Arrive();
}

void CharacterBehavior::Arrive() {
  LevelHooks& level = LevelHooks::Of(scene().engine());
  level.CameraFollowsPlayer(false);
  if (sprite_) sprite_->sortingOrder = orderBeforePassage_;
  const float width = level.CameraBoundsWidth();
  const Vec3 camera = level.CameraPosition();
  const Vec3 fall = level.FallPosition();
  const Vec3 spawn = level.SpawnPosition();
  Vec3 landing;
  if (_hiddenType == HiddenObject::TYPE::ENTER) {
    CharacterSounds::Of(scene().engine()).PlayBonusMusic();
    level.ChangeBackground();
    level.JumpCamera({fall.x + width * 0.5f - kLandingFromViewLeft, camera.y, camera.z});
    landing = fall;
  } else {
    CharacterSounds::Of(scene().engine()).PlayMainMusic();
    level.RevertBackground();
    level.JumpCamera({spawn.x + width * 0.5f - kLandingFromViewLeft, camera.y, camera.z});
    landing = {spawn.x, spawn.y + kReturnDropHeight, spawn.z};
  }
  if (controller_) {
    controller_->CollisionsOn();
    controller_->GravityActive(true);
    controller_->SetForce({});
    controller_->Teleport(landing);
  } else {
    transform().Teleport(landing);
  }
  BehaviorState.CanMoveFreely = true;
  // Inside the bonus area the camera follows only when the area lies a view or more away
  // from the return point; a small area next to it keeps its still view.
  if (_hiddenType == HiddenObject::TYPE::ENTER) {
    if (std::fabs(spawn.x - fall.x) >= width) level.CameraFollowsPlayer(true);
  } else {
    level.CameraFollowsPlayer(true);
  }
}

}  // namespace tr::kit
