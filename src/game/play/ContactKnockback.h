#pragma once
// How an enemy throws back the player it hurts, shared by every contact that hurts: the
// push is against the player's motion relative to the enemy, at least 10 and at most 20
// units a second sideways and at most 15 up or down, so a player at rest is still
// thrown clear (to the left) and a fast one is not flung across the level.
#include "engine/math/Vec.h"

namespace tr::game {

// The new velocity of a player moving at `relative` (its velocity minus the enemy's).
Vec2 ContactKnockback(Vec2 relative);

// The per-step velocity record the contact rules keep: (last − now) / dt, the enemy's
// velocity with its sign reversed; `last` becomes `now`.
Vec2 ReversedVelocity(Vec2& last, Vec3 now, float dt);

}  // namespace tr::game
