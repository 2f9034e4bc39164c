/*
 * Decides anew each frame, by one random draw, whether to fire; no countdown is kept between
 * frames.
 */
#include "game/enemies/FireBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace tr::game {

void FireBullet::DeclareFields(FieldList<FireBullet>& f) {
  TR_FIELD(f, bullet);
  TR_FIELD(f, bulletPoint);
  TR_FIELD(f, shotsPerSeconds);
  TR_FIELD(f, shotDelay);
  TR_FIELD(f, shotCounter);
  TR_FIELD(f, nbullet);
  TR_METHOD(f, Fire);
}

void FireBullet::Update() {
  Engine& engine = scene().engine();
  // At 60 frames a second and 0.5 shots a second the chance is about 0.0083, one shot in 120
  // frames on average. The draw is made even at a rate of 0, so it still advances the engine's
  // shared random sequence.
  if (engine.random.Value() < engine.time.deltaTime() * shotsPerSeconds) Fire();
}

void FireBullet::Fire() {
  const Transform* at = bulletPoint.Get();
  // With no muzzle or no bullet the shot is dropped without a message.
  if (!at || !bullet) return;
  Instantiate(bullet, at->position(), at->eulerAngles());
}

}  // namespace tr::game
