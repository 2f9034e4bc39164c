#pragma once
// Internal to the physics folder: the state behind PhysicsWorld2D, shared by
// its shape bookkeeping (PhysicsWorld2D.cpp), queries and trigger step.
#include <array>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ProxyTree2D.h"
#include "engine/physics/ShapeBuilder2D.h"

namespace tr {

struct ShapeRecord2D {
  std::uint32_t generation = 0;
  bool alive = false;
  OwnerId owner = 0;
  int layer = 0;
  bool isTrigger = false;
  bool enabled = true;
  Transform2D transform;
  b2Transform xf{b2Vec2_zero, b2Rot(0.0f)};
  PreparedGeometry2D geometry;
  std::vector<ShapeChild2D> children;
  bool dirty = false;  // needs a fresh contact search at the next step
};

struct TouchingPair2D {
  ShapeId a, b;  // a < b
  OwnerId ownerA = 0, ownerB = 0;
  auto Key() const { return std::pair(a, b); }
};

// Calls fn(layer) for each layer in mask, lowest first.
template <typename Fn>
void ForEachLayer(std::uint32_t mask, Fn fn) {
  for (; mask; mask &= mask - 1) fn(__builtin_ctz(mask));
}

struct PhysicsWorld2D::Impl {
  CollisionMatrix matrix;
  // One broad-phase tree per layer: a query walks only the layers of its
  // mask, so the ray fans cast against the terrain never visit the bodies.
  std::array<ProxyTree2D, 32> trees;
  std::array<int, 32> proxyCount{};
  std::uint32_t occupied = 0;  // layers with at least one proxy
  // Proxies of trigger shapes by layer: a shape that is not a trigger can only
  // pair with a trigger, so its contact search skips layers without one.
  std::array<int, 32> triggerProxyCount{};
  std::uint32_t triggerLayers = 0;
  std::vector<ShapeRecord2D> shapes;  // by slot
  std::vector<std::uint32_t> freeSlots;
  std::size_t liveCount = 0;
  // Which shape and child each proxy stands for, by layer and proxy id.
  struct ProxyRef {
    std::uint32_t slot = 0, child = 0;
  };
  std::array<std::vector<ProxyRef>, 32> proxies;
  const ProxyRef& Ref(int layer, int32 proxy) const { return proxies[std::size_t(layer)][std::size_t(proxy)]; }
  std::vector<std::uint32_t> dirtySlots;
  // Counts every change that can alter a query's answer (shapes added,
  // removed, moved, switched, relayered, reshaped): a gathered region is
  // good only while it is unchanged.
  std::uint64_t revision = 1;
  std::vector<TouchingPair2D> touching;  // sorted by (a, b)
  std::vector<TriggerEvent2D> events;
  // Reused by each step, so a step allocates nothing once the level runs.
  std::vector<TouchingPair2D> found;
  std::vector<TriggerEvent2D> enters, stays;

  ShapeRecord2D* Get(ShapeId id);
  const ShapeRecord2D* Get(ShapeId id) const;
  ShapeId IdOf(std::uint32_t slot) const { return {slot, shapes[slot].generation}; }

  void MarkDirty(std::uint32_t slot);
  // Brings proxies in line with the record: present exactly for usable
  // children of an enabled shape, in its layer's tree, with bounds at its
  // current transform.
  void SyncProxies(std::uint32_t slot);
  void DestroyProxies(ShapeRecord2D& rec);  // call before changing rec.layer
  void DestroyProxy(const ShapeRecord2D& rec, int32& proxy);
  // Keeps triggerProxyCount in line: +1 or -1 trigger proxy on a layer.
  void CountTrigger(int layer, int change);
  // Whether a pair of live records may have a trigger contact at all.
  bool PairAllowed(const ShapeRecord2D& a, const ShapeRecord2D& b) const;

  void FindContacts(std::vector<TouchingPair2D>& out);
};

b2Transform ToB2(const Transform2D& t);

// Shared by the queries and the region queries (PhysicsWorld2DQueries.cpp).
struct Ray2D {
  b2Vec2 origin, dir;  // dir is a unit vector
  float length = 0;    // cut to kMaxRayLength
  bool valid = false;  // false for a non-finite or zero direction, a bad distance
};
Ray2D MakeRay(Vec2 origin, Vec2 direction, float distance);
bool ContainsPoint(const ShapeChild2D& child, const b2Transform& xf, b2Vec2 p);
// Where the ray meets one child within in.maxFraction: at fraction 0, facing
// back along the ray, when it starts inside it; else where it crosses in.
bool RayMeetsChild(const Ray2D& ray, const b2RayCastInput& in, const ShapeRecord2D& shape, const ShapeChild2D& child,
                   float& fraction, b2Vec2& normal);
ShapeHit2D MakeHit(const PhysicsWorld2D::Impl& m, const Ray2D& ray, std::uint32_t slot, float fraction, b2Vec2 normal);
// The box of an area query with a size in both directions, built as OverlapBoxAll
// builds its query shape, and its bounds.
struct AreaBox {
  b2PolygonShape box;
  b2Transform xf;
  b2AABB bounds;
};
AreaBox MakeAreaBox(Vec2 lo, Vec2 hi);
// The closest hit on a layer of mask, ties to the lower id.
std::optional<ShapeHit2D> CastClosest(const PhysicsWorld2D::Impl& m, const Ray2D& ray, std::uint32_t mask);

}  // namespace tr
