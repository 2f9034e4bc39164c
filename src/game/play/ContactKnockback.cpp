#include "game/play/ContactKnockback.h"

#include <algorithm>
#include <cmath>

#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

namespace {
// A speed of exactly 0 counts as positive: a player at rest relative to the enemy goes left.
float Sign(float v) { return v < 0 ? -1.f : 1.f; }
}  // namespace

Vec2 ContactKnockback(Vec2 relative) {
  return {-Sign(relative.x) * std::clamp(std::fabs(relative.x) * 5.f, 10.f, 20.f),
          -Sign(relative.y) * std::clamp(std::fabs(relative.y) * 2.f, 0.f, 15.f)};
}

void HurtByContact(kit::CharacterBehavior& player, Vec2 enemyReversedVelocity, int damage, GameObject& enemy) {
  // A player past the pole has won: a walker following it to the gate neither shrinks it
  // nor throws it back.
  if (player.BehaviorState.LevelFinished) return;
  if (player.currentState != kit::CharacterBehavior::STATE::NORMAL) {
    player.RevertToNormal();
    return;
  }
  if (kit::CharacterController2D* controller = player.Controller())
    controller->SetForce(ContactKnockback(controller->Speed() + enemyReversedVelocity));
  player.TakeDamage(damage, &enemy);
}

Vec2 ReversedVelocity(Vec2& last, Vec3 now, float dt) {
  const Vec2 here{now.x, now.y};
  const Vec2 velocity = dt > 0 ? (last - here) / dt : Vec2{};
  last = here;
  return velocity;
}

}  // namespace tr::game
