// Region queries of PhysicsWorld2D: the trees are walked once for a box, and
// the rays and area checks inside it look only at what that walk found.
//
// Why the answers match the plain queries: a tree walk for a ray (or an area)
// only reaches proxies whose fat bounds touch the ray's bounds; when those lie
// inside the region, the same proxies touch the region and were gathered. Each
// gathered child then goes through the same exact test as in the plain query,
// and the winner is chosen by the same rule (nearest, then lowest id).
#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld2DImpl.h"

namespace tr {

namespace {

using Impl = PhysicsWorld2D::Impl;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Current(const Impl& m, const PhysicsWorld2D* world, const ShapeRegion2D& region) {
  return region.world == world && region.revision == m.revision;
}

bool Inside(const b2AABB& box, const ShapeRegion2D& region) {
  return region.lo.x <= box.lowerBound.x && region.lo.y <= box.lowerBound.y && box.upperBound.x <= region.hi.x &&
         box.upperBound.y <= region.hi.y;
}

// Calls fn(slot, child) for each gathered proxy whose fat bounds touch box, as
// the tree walk of a plain query would.
template <typename Fn>
void ForEachGathered(const Impl& m, const ShapeRegion2D& region, const b2AABB& box, Fn fn) {
  for (const ShapeRegion2D::Proxy& p : region.proxies) {
    if (!b2TestOverlap(b2AABB{b2Vec2(p.loX, p.loY), b2Vec2(p.hiX, p.hiY)}, box)) continue;
    fn(p.slot, m.shapes[p.slot].children[p.child]);
  }
}

}  // namespace

void PhysicsWorld2D::GatherRegion(Vec2 a, Vec2 b, std::uint32_t mask, ShapeRegion2D& region) const {
  const Impl& m = *impl_;
  region.proxies.clear();
  region.world = nullptr;  // unusable until filled
  region.mask = mask;
  if (!Finite(a) || !Finite(b)) return;
  region.lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
  region.hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
  const b2AABB box{b2Vec2(region.lo.x, region.lo.y), b2Vec2(region.hi.x, region.hi.y)};
  ForEachLayer(mask & m.occupied, [&](int layer) {
    // A proxy's fat bounds stay as they are while the region is current (a
    // move changes the revision; placing waiting proxies only relays the tree).
    struct Cb {
      const Impl& m;
      std::vector<ShapeRegion2D::Proxy>& out;
      int layer;
      bool QueryCallback(int32 proxy) {
        const b2AABB& fat = m.trees[std::size_t(layer)].GetFatAABB(proxy);
        const Impl::ProxyRef ref = m.Ref(layer, proxy);
        out.push_back({fat.lowerBound.x, fat.lowerBound.y, fat.upperBound.x, fat.upperBound.y, ref.slot, ref.child});
        return true;
      }
    } cb{m, region.proxies, layer};
    m.trees[std::size_t(layer)].Query(&cb, box);
  });
  region.world = this;
  region.revision = m.revision;
}

std::optional<ShapeHit2D> PhysicsWorld2D::RayCast(const ShapeRegion2D& region, Vec2 origin, Vec2 direction,
                                                    float distance) const {
  const Impl& m = *impl_;
  const Ray2D ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return std::nullopt;
  const b2Vec2 end = ray.origin + ray.length * ray.dir;
  const b2AABB bounds{b2Min(ray.origin, end), b2Max(ray.origin, end)};
  if (ray.length <= 0 || !Current(m, this, region) || !Inside(bounds, region)) return CastClosest(m, ray, region.mask);

  const b2RayCastInput input{ray.origin, end, 1.0f};
  bool found = false;
  std::uint32_t bestSlot = 0;
  float best = 2;
  b2Vec2 bestNormal;
  ForEachGathered(m, region, bounds, [&](std::uint32_t slot, const ShapeChild2D& child) {
    float fraction;
    b2Vec2 normal;
    if (!RayMeetsChild(ray, input, m.shapes[slot], child, fraction, normal)) return;
    if (fraction < best || (fraction == best && m.IdOf(slot) < m.IdOf(bestSlot))) {
      found = true;
      best = fraction;
      bestSlot = slot;
      bestNormal = normal;
    }
  });
  if (!found) return std::nullopt;
  return MakeHit(m, ray, bestSlot, best, bestNormal);
}

ShapeId PhysicsWorld2D::OverlapArea(const ShapeRegion2D& region, Vec2 a, Vec2 b) const {
  const Impl& m = *impl_;
  if (!Finite(a) || !Finite(b)) return {};
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 size = hi - lo;
  if (!(size.x > 0 && size.y > 0) || !Current(m, this, region)) return OverlapArea(a, b, region.mask);
  const AreaBox q = MakeAreaBox(lo, hi);
  if (!Inside(q.bounds, region)) return OverlapArea(a, b, region.mask);
  bool found = false;
  ShapeId first;
  ForEachGathered(m, region, q.bounds, [&](std::uint32_t slot, const ShapeChild2D& child) {
    if (found && !(m.IdOf(slot) < first)) return;  // only a lower id can change the answer
    if (!b2TestOverlap(q.bounds, child.aabb)) return;
    if (!b2TestOverlap(&q.box, 0, &child.Get(), 0, q.xf, m.shapes[slot].xf)) return;
    found = true;
    first = m.IdOf(slot);
  });
  return first;
}

}  // namespace tr
