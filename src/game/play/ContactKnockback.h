#pragma once
// How an enemy throws back the player it hurts, shared by every contact that hurts: the
// push is against the player's motion relative to the enemy, at least 10 and at most 20
// units a second sideways and at most 15 up or down, so a player at rest is still
// thrown clear (to the left) and a fast one is not flung across the level.
#include "engine/math/Vec.h"

namespace tr {
class GameObject;
}
namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

// The new velocity of a player moving at `relative` (its velocity minus the enemy's).
Vec2 ContactKnockback(Vec2 relative);

// What an enemy's touch does to a player the star and the grace did not spare: a grown
// player shrinks and keeps its health; a small one is knocked back (from its velocity plus
// the enemy's reversed one) and loses `damage`.
void HurtByContact(kit::CharacterBehavior& player, Vec2 enemyReversedVelocity, int damage, GameObject& enemy);

// The per-step velocity record the contact rules keep: (last − now) / dt, the enemy's
// velocity with its sign reversed; `last` becomes `now`.
Vec2 ReversedVelocity(Vec2& last, Vec3 now, float dt);

}  // namespace tr::game
