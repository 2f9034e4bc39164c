/*
 * Turns engine physics queries into the plain boxes and hits that the movement code works with.
 * Queries ignore the asking body: they first ask for a single result and fetch the full list only
 * when that result is the body itself. The variants taking a gathered region answer from it when
 * they can and otherwise fall back to the plain query. A region therefore has to be gathered
 * around the move, with the same mask, before it is of use.
 */
#include "kit/KitPhysics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace tr::kit {

namespace {
// Call this only with a real hit, since the collider is dereferenced unchecked.
ControllerHit ToHit(const RaycastHit2D& h) {
  return {h.point, h.normal, h.distance, &h.collider->gameObject()};
}
}  // namespace

namespace {

ControllerBox BoxFrom(const GameObject& body, const BoxCollider2D* collider) {
  ControllerBox box;
  // Without a collider the box stays at its default, with valid false, so callers have to test
  // that flag before using it.
  if (!collider) return box;
  const Transform& t = body.transform();
  const Vec3 scale = t.lossyScale();
  // The centre goes through the whole transform, so a body turned upside down (a
  // dead enemy) keeps its box where its collider is.
  const Vec3 center = t.TransformPoint({collider->offset.x, collider->offset.y, 0});
  // A mirrored object has a negative scale, and fabs keeps the extents positive: size 1 at scale
  // -2 gives a half extent of 1.
  box.half = {std::fabs(collider->size.x * scale.x) * 0.5f, std::fabs(collider->size.y * scale.y) * 0.5f};
  box.center = {center.x, center.y};
  // A box flattened to zero on either axis counts as invalid too.
  box.valid = box.half.x > 0 && box.half.y > 0;
  return box;
}

}  // namespace

ControllerBox KitPhysics::BoxOf(const GameObject& body) { return BoxFrom(body, body.GetComponent<BoxCollider2D>()); }

ControllerBox KitPhysics::BoxOf(const GameObject& body, Ref<BoxCollider2D>& cache) {
  // The first box collider stays the first until it goes: later ones are added after it.
  const BoxCollider2D* c = cache.Get();
  // The cache is refilled when the collider is gone, is being destroyed or belongs to another
  // object, so one cache passed with a different body still gives the right box.
  if (!c || c->IsDestroying() || &c->gameObject() != &body) {
    cache = Ref<BoxCollider2D>(body.GetComponent<BoxCollider2D>());
    c = cache.Get();
  }
  return BoxFrom(body, c);
}

// On a miss, hit is left untouched; read it only after a true result.
bool KitPhysics::Cast(const GameObject& self, Vec2 origin, Vec2 direction, float length, std::uint32_t mask,
                      ControllerHit& hit) {
  // Nearly always the first hit is the answer; only a body whose own layer is in its
  // mask needs the full list to look past itself.
  const RaycastHit2D first = Physics2D::Raycast(origin, direction, length, mask);
  if (!first) return false;
  if (&first.collider->gameObject() != &self) {
    hit = ToHit(first);
    return true;
  }
  // The first foreign entry is taken as the closest, which relies on the list being ordered
  // nearest first.
  for (const RaycastHit2D& h : Physics2D::RaycastAll(origin, direction, length, mask)) {
    if (&h.collider->gameObject() == &self) continue;
    hit = ToHit(h);
    return true;
  }
  return false;
}

bool KitPhysics::AnyInArea(const GameObject& self, Vec2 a, Vec2 b, std::uint32_t mask) {
  Collider2D* first = Physics2D::OverlapArea(a, b, mask);
  if (!first) return false;
  if (&first->gameObject() != &self) return true;
  // One overlap says nothing about the others, so when it is the body's own collider the whole
  // list has to be searched.
  for (Collider2D* c : Physics2D::OverlapAreaAll(a, b, mask))
    if (&c->gameObject() != &self) return true;
  return false;
}

void KitPhysics::Gather(Physics2DRegion& near, Vec2 a, Vec2 b, std::uint32_t mask) { near.Gather(a, b, mask); }

bool KitPhysics::Cast(const GameObject& self, const Physics2DRegion& near, Vec2 origin, Vec2 direction, float length,
                      std::uint32_t mask, ControllerHit& hit) {
  // A region holds only colliders of the mask it was gathered with, so a different mask has to go
  // to the full query.
  if (near.mask().value != mask) return Cast(self, origin, direction, length, mask, hit);
  const RaycastHit2D first = near.Raycast(origin, direction, length);
  if (!first) return false;
  if (&first.collider->gameObject() != &self) {
    hit = ToHit(first);
    return true;
  }
  return Cast(self, origin, direction, length, mask, hit);  // its own collider first: the full list looks past it
}

bool KitPhysics::AnyInArea(const GameObject& self, const Physics2DRegion& near, Vec2 a, Vec2 b, std::uint32_t mask) {
  if (near.mask().value != mask) return AnyInArea(self, a, b, mask);
  Collider2D* first = near.OverlapArea(a, b);
  if (!first) return false;
  if (&first->gameObject() != &self) return true;
  // The region returned the body's own collider, which may hide another one, so the plain check
  // decides.
  return AnyInArea(self, a, b, mask);
}

// Does nothing on an object without a box collider.
void KitPhysics::SetBox(GameObject& body, Vec2 size, Vec2 offset) {
  if (auto* collider = body.GetComponent<BoxCollider2D>()) {
    collider->size = size;
    collider->offset = offset;
  }
}

void KitPhysics::SetCollidersEnabled(GameObject& body, bool enabled) {
  // Covers colliders of every 2D shape on the object, not just the box that the movement code
  // uses.
  for (Collider2D* collider : body.GetComponents<Collider2D>()) collider->SetEnabled(enabled);
}

// The setting belongs to this scene's physics world and concerns whole layers, so it affects every
// object on them, not one body.
void KitPhysics::IgnoreLayerCollision(Scene& scene, int a, int b, bool ignore) {
  scene.System<PhysicsSystem2D>().world().IgnoreLayerCollision(a, b, ignore);
}

bool KitPhysics::GetIgnoreLayerCollision(Scene& scene, int a, int b) {
  return scene.System<PhysicsSystem2D>().world().GetIgnoreLayerCollision(a, b);
}

GameObject& KitPhysics::ObjectOf(Collider2D& collider) { return collider.gameObject(); }

}  // namespace tr::kit
