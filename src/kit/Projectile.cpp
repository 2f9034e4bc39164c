/*
 * Moves a shot one physics step at a time. FixedUpdate ages it, casts three rays over the distance
 * it is about to cover, and either advances the full step or damages the nearest thing hit and
 * hands over to Stop. Both ways of ending set stopped_, so no later step can move the shot or hit
 * again.
 */
#include "kit/Projectile.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "kit/CanTakeDamage.h"
#include "kit/KitNames.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

void Projectile::DeclareFields(FieldList<Projectile>& f) {
  TR_FIELD(f, Speed);
  TR_FIELD(f, Damage);
  TR_FIELD(f, LifeTime);
  TR_FIELD(f, Radius);
  TR_FIELD(f, HitMask);
  TR_FIELD(f, HitEffect);
  TR_FIELD(f, Direction);
  TR_FIELD(f, Owner);
}

LayerMask Projectile::DefaultHitMask() {
  Engine& engine = Engine::Current();
  return KitNames::Mask(engine, KitNames::Of(engine).projectileHitLayers);
}

void Projectile::Launch(Vec2 direction, GameObject& owner) {
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // Unit length leaves the pace to Speed: (3, 4) becomes (0.6, 0.8). A zero vector flies right.
  Direction = length > 0 ? direction / length : Vec2{1, 0};
  Owner = &owner;
}

// Climbs from the object through its parents, so a collider on a child of the shooter counts as
// the shooter too.
bool Projectile::IsOwner(const GameObject* object) const {
  const GameObject* owner = Owner.Get();
  for (const Transform* t = object ? &object->transform() : nullptr; owner && t; t = t->parent()) {
    if (&t->gameObject() == owner) return true;
  }
  return false;
}

void Projectile::FixedUpdate() {
  if (stopped_) return;
  const float dt = scene().engine().time.deltaTime();
  age_ += dt;
  if (age_ >= LifeTime) {
    stopped_ = true;
    Destroy(gameObject());
    return;
  }
  const Vec3 here = transform().position();
  const float step = Speed * dt;
  // Three rays: the centre line and the shot's upper and lower edge (across the flight).
  const Vec2 across{-Direction.y * Radius, Direction.x * Radius};
  ControllerHit nearest;
  bool found = false;
  for (const Vec2 side : {Vec2{}, across, -across}) {
    ControllerHit hit;
    const Vec2 origin = Vec2{here.x, here.y} + side;
    // The front edge is Radius ahead of the centre, so the ray must reach farther than the step:
    // 0.24 + 0.2 = 0.44.
    if (!KitPhysics::Cast(gameObject(), origin, Direction, step + Radius, HitMask.value, hit)) continue;
    if (IsOwner(hit.object)) continue;
    if (!found || hit.distance < nearest.distance) nearest = hit;
    found = true;
  }
  if (!found) {
    transform().Translate(Vec3(Direction * step));
    return;
  }
  if (auto* target = nearest.object->GetComponentInParent<CanTakeDamage>()) {
    target->TakeDamage(Damage, Owner.Get());
  }
  // Backs off by Radius so the edge touches the hit point: a hit at 0.35 moves the centre 0.15,
  // one at 0.1 not at all.
  Stop(Vec2{here.x, here.y} + Direction * std::max(0.f, nearest.distance - Radius));
}

void Projectile::Stop(Vec2 where) {
  stopped_ = true;
  transform().SetPosition({where.x, where.y, transform().position().z});
  if (HitEffect) Instantiate(HitEffect, transform().position());
  Destroy(gameObject());
}

}  // namespace tr::kit
