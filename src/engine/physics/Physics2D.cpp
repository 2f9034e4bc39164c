#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace tr {

namespace {

// Looked up on every call, so a query follows the engine to whichever scene is current.
PhysicsSystem2D& System() { return Engine::Current().scene().System<PhysicsSystem2D>(); }

// The world, with the colliders brought up to date if anything may have moved.
PhysicsSystem2D& Synced() {
  PhysicsSystem2D& s = System();
  s.SyncIfStale();
  return s;
}

// The collider is null when the shape belongs to none, and the hit then tests false even though
// its other fields are filled in.
RaycastHit2D ToHit(const PhysicsSystem2D& s, const ShapeHit2D& h) {
  return {s.ColliderOf(h.shape), h.point, h.normal, h.distance, h.fraction};
}

// Keeps the order of `ids`, so the world's ordering decides which collider wins; ids without a
// collider are passed over.
Collider2D* First(const PhysicsSystem2D& s, const std::vector<ShapeId>& ids) {
  for (ShapeId id : ids)
    if (Collider2D* c = s.ColliderOf(id)) return c;
  return nullptr;
}

std::vector<Collider2D*> All(const PhysicsSystem2D& s, const std::vector<ShapeId>& ids) {
  std::vector<Collider2D*> out;
  for (ShapeId id : ids)
    if (Collider2D* c = s.ColliderOf(id)) out.push_back(c);
  return out;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  auto hit = s.world().RayCast(origin, direction, distance, mask.value);
  return hit ? ToHit(s, *hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  std::vector<RaycastHit2D> out;
  // The hit's bool conversion drops shapes that have no collider.
  for (const ShapeHit2D& h : s.world().RayCastAll(origin, direction, distance, mask.value))
    if (RaycastHit2D hit = ToHit(s, h)) out.push_back(hit);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return First(s, s.world().OverlapPointAll(p, mask.value));
}
Collider2D* Physics2D::OverlapBox(Vec2 c, Vec2 size, float angle, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return First(s, s.world().OverlapBoxAll(c, size, angle, mask.value));
}
Collider2D* Physics2D::OverlapCircle(Vec2 c, float r, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return First(s, s.world().OverlapCircleAll(c, r, mask.value));
}
Collider2D* Physics2D::OverlapArea(Vec2 a, Vec2 b, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  const ShapeId first = s.world().OverlapArea(a, b, mask.value);
  if (!first.IsValid()) return nullptr;
  if (Collider2D* c = s.ColliderOf(first)) return c;
  return First(s, s.world().OverlapAreaAll(a, b, mask.value));  // a shape without a collider: the full list decides
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return All(s, s.world().OverlapPointAll(p, mask.value));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 c, Vec2 size, float angle, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return All(s, s.world().OverlapBoxAll(c, size, angle, mask.value));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 c, float r, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return All(s, s.world().OverlapCircleAll(c, r, mask.value));
}
std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vec2 a, Vec2 b, LayerMask mask) {
  PhysicsSystem2D& s = Synced();
  return All(s, s.world().OverlapAreaAll(a, b, mask.value));
}

// Overwrites the region in place; the mask is kept with the shapes, which is where mask() reads
// it.
void Physics2DRegion::Gather(Vec2 a, Vec2 b, LayerMask mask) {
  Synced().world().GatherRegion(a, b, mask.value, shapes_);
}

RaycastHit2D Physics2DRegion::Raycast(Vec2 origin, Vec2 direction, float distance) const {
  PhysicsSystem2D& s = Synced();
  // Takes no mask, since the region carries the one it was gathered with.
  auto hit = s.world().RayCast(shapes_, origin, direction, distance);
  return hit ? ToHit(s, *hit) : RaycastHit2D{};
}

Collider2D* Physics2DRegion::OverlapArea(Vec2 a, Vec2 b) const {
  PhysicsSystem2D& s = Synced();
  // This gives a single id, unlike the list First() walks, so a shape without a collider cannot
  // simply be skipped here.
  ShapeId first = s.world().OverlapArea(shapes_, a, b);
  if (!first.IsValid()) return nullptr;
  if (Collider2D* c = s.ColliderOf(first)) return c;
  return Physics2D::OverlapArea(a, b, mask());  // a shape without a collider: the full list decides
}

// The layer matrix does not depend on where colliders are, so System() is enough and no sync is
// paid for.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { System().world().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return System().world().GetIgnoreLayerCollision(a, b); }
// Calls SyncTransforms directly, without the staleness test that Synced() relies on.
void Physics2D::SyncTransforms() { System().SyncTransforms(); }

}  // namespace tr
