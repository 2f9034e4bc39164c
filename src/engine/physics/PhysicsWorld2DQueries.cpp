// Ray and overlap queries of PhysicsWorld2D.
#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld2DImpl.h"

namespace tr {

namespace {

using Impl = PhysicsWorld2D::Impl;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls fn(slot, child) for every proxy whose tight bounds overlap `box`
// and whose shape is on a layer of `mask`.
template <typename Fn>
void ForEachCandidate(const Impl& m, const b2AABB& box, std::uint32_t mask, Fn fn) {
  // The tree's Query wants an object with a QueryCallback and hands it nothing but a proxy id. Ids
  // are counted per tree, so the layer travels along to look the id up through Ref.
  struct Cb {
    const Impl& m;
    const b2AABB& box;
    int layer;
    Fn& fn;
    bool QueryCallback(int32 proxy) {
      const Impl::ProxyRef ref = m.Ref(layer, proxy);
      const ShapeChild2D& child = m.shapes[ref.slot].children[ref.child];
      // The tree compares its own enlarged boxes, so a child that is merely near can be reported.
      // Its tight box drops such a child before the costlier exact test in fn.
      if (b2TestOverlap(box, child.aabb)) fn(ref.slot, child);
      // True keeps the walk going; false would end it at this proxy.
      return true;
    }
  };
  ForEachLayer(mask & m.occupied, [&](int layer) {
    Cb cb{m, box, layer, fn};
    m.trees[std::size_t(layer)].Query(&cb, box);
  });
}

// A shape is listed once for each child that matched. Sorting brings equal slots together, which
// std::unique needs, so a shape hit through two children gives one id. The caller's slots are
// reordered in place, and the result ascends by id, the order First relies on.
std::vector<ShapeId> SortedIds(const Impl& m, std::vector<std::uint32_t>& slots) {
  std::sort(slots.begin(), slots.end(), [&](auto x, auto y) { return m.IdOf(x) < m.IdOf(y); });
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<ShapeId> out;
  out.reserve(slots.size());
  for (auto s : slots) out.push_back(m.IdOf(s));
  return out;
}

}  // namespace

bool ContainsPoint(const ShapeChild2D& child, const b2Transform& xf, b2Vec2 p) {
  if (std::holds_alternative<b2EdgeShape>(child.shape)) return false;  // edges have no inside
  return child.Get().TestPoint(xf, p);
}

namespace {

std::vector<ShapeId> PointQuery(const Impl& m, b2Vec2 p, std::uint32_t mask) {
  std::vector<std::uint32_t> slots;
  // A box without size still finds candidates, because b2TestOverlap counts boxes that share a
  // border as overlapping.
  b2AABB box{p, p};
  ForEachCandidate(m, box, mask, [&](std::uint32_t slot, const ShapeChild2D& child) {
    if (ContainsPoint(child, m.shapes[slot].xf, p)) slots.push_back(slot);
  });
  return SortedIds(m, slots);
}

std::vector<ShapeId> ShapeQuery(const Impl& m, const b2Shape& query, const b2Transform& xf, std::uint32_t mask) {
  b2AABB box;
  query.ComputeAABB(&box, xf, 0);
  std::vector<std::uint32_t> slots;
  ForEachCandidate(m, box, mask, [&](std::uint32_t slot, const ShapeChild2D& child) {
    // The zeros are Box2D child indices: the polygon, circle and edge queries built below each
    // have a single child. Both transforms are passed, so neither shape has to be moved into the
    // other's space.
    if (b2TestOverlap(&query, 0, &child.Get(), 0, xf, m.shapes[slot].xf)) slots.push_back(slot);
  });
  return SortedIds(m, slots);
}

// Takes a list sorted by id, so the front is the lowest one; an empty list gives a default
// ShapeId.
ShapeId First(const std::vector<ShapeId>& ids) { return ids.empty() ? ShapeId{} : ids.front(); }

}  // namespace

AreaBox MakeAreaBox(Vec2 lo, Vec2 hi) {
  const Vec2 size = hi - lo;
  AreaBox a;
  a.box.SetAsBox(size.x / 2, size.y / 2);
  a.box.m_radius = 0;
  a.xf = ToB2(Transform2D{(lo + hi) * 0.5f, 0, {1, 1}});
  a.box.ComputeAABB(&a.bounds, a.xf, 0);
  return a;
}

// Scales the direction to length 1, so (3, 4) becomes (0.6, 0.8) and its own length never affects
// the reach. An early return hands back a ray whose valid is still false. NaN distance has its own
// test because NaN < 0 is false, while an infinite distance is accepted and cut to kMaxRayLength.
Ray2D MakeRay(Vec2 origin, Vec2 direction, float distance) {
  Ray2D r;
  float len = direction.Length();
  if (!Finite(origin) || !std::isfinite(len) || len <= 0 || std::isnan(distance) || distance < 0) return r;
  r.origin = b2Vec2(origin.x, origin.y);
  r.dir = b2Vec2(direction.x / len, direction.y / len);
  r.length = std::min(distance, PhysicsWorld2D::kMaxRayLength);
  r.valid = true;
  return r;
}

ShapeHit2D MakeHit(const Impl& m, const Ray2D& ray, std::uint32_t slot, float fraction, b2Vec2 normal) {
  ShapeHit2D hit;
  hit.shape = m.IdOf(slot);
  hit.owner = m.shapes[slot].owner;
  hit.fraction = ray.length > 0 ? fraction : 0;
  // Fractions are shares of the cut ray length: 0.25 on a ray of length 8 is a distance of 2.
  hit.distance = fraction * ray.length;
  b2Vec2 p = ray.origin + hit.distance * ray.dir;
  hit.point = {p.x, p.y};
  hit.normal = {normal.x, normal.y};
  return hit;
}

bool RayMeetsChild(const Ray2D& ray, const b2RayCastInput& in, const ShapeRecord2D& shape, const ShapeChild2D& child,
                   float& fraction, b2Vec2& normal) {
  const b2AABB& box = child.aabb;
  const b2Vec2 o = ray.origin;
  bool originInBox = box.lowerBound.x <= o.x && o.x <= box.upperBound.x && box.lowerBound.y <= o.y &&
                     o.y <= box.upperBound.y;
  // This test must come before the cast, since Box2D's RayCast reports no hit for a solid shape
  // the ray starts inside. The box comparison is only a cheap filter for ContainsPoint.
  if (originInBox && ContainsPoint(child, shape.xf, o)) {
    fraction = 0;
    normal = -ray.dir;
    return true;
  }
  b2RayCastOutput out;
  if (!child.Get().RayCast(&out, in, shape.xf, 0)) return false;
  fraction = out.fraction;
  normal = out.normal;
  return true;
}

namespace {

// Calls fn(slot, fraction, normal) for each child the ray crosses, and with
// fraction 0 and the reversed direction for each child the ray starts in
// (every such child lies on the ray's path, so one walk finds both); fn
// returns the fraction to narrow the search to, or -1 to go on unchanged.
template <typename Fn>
void TraceRay(const Impl& m, const Ray2D& ray, std::uint32_t mask, Fn fn) {
  // The tree's RayCast asserts that its two end points differ, so a ray without length may not
  // reach it.
  if (ray.length <= 0) {  // nothing to walk along: only what holds the origin
    for (ShapeId id : PointQuery(m, ray.origin, mask)) fn(id.slot, 0.f, -ray.dir);
    return;
  }
  struct Cb {
    const Impl& m;
    const Ray2D& ray;
    int layer;
    Fn& fn;
    float narrowed;
    // The return value steers the walk: a negative one ignores this proxy, 0 stops the walk, and a
    // positive one becomes the new maxFraction. A miss leaves f at -1, and so does an fn that
    // wants no narrowing.
    float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
      const Impl::ProxyRef ref = m.Ref(layer, proxy);
      const ShapeRecord2D& shape = m.shapes[ref.slot];
      float f = -1, fraction;
      b2Vec2 normal;
      if (RayMeetsChild(ray, in, shape, shape.children[ref.child], fraction, normal)) f = fn(ref.slot, fraction, normal);
      if (f < 0) return -1;
      // The tree stops at 0; keep a sliver so a tie at the origin is still seen.
      narrowed = std::max(f, 1e-30f);
      return narrowed;
    }
  };
  b2RayCastInput input{ray.origin, ray.origin + ray.length * ray.dir, 1.0f};
  ForEachLayer(mask & m.occupied, [&](int layer) {
    // The current limit is the starting value of narrowed, so a layer without a hit passes it on
    // unchanged. After a hit at 0.3, the next layer is searched only along the first 30% of the
    // ray.
    Cb cb{m, ray, layer, fn, input.maxFraction};
    m.trees[std::size_t(layer)].RayCast(&cb, input);
    input.maxFraction = cb.narrowed;  // a nearer hit in one layer shortens the ray for the next
  });
}

}  // namespace

std::optional<ShapeHit2D> CastClosest(const Impl& m, const Ray2D& ray, std::uint32_t mask) {
  bool found = false;
  std::uint32_t bestSlot = 0;
  // Fractions do not exceed 1, so the first hit beats 2 and bestSlot is not compared before it has
  // been set.
  float best = 2;
  b2Vec2 bestNormal;
  TraceRay(m, ray, mask, [&](std::uint32_t slot, float fraction, b2Vec2 normal) {
    // Layers and trees are walked in an order unrelated to ids, so the tie rule is what makes the
    // answer repeatable.
    bool better = fraction < best || (fraction == best && m.IdOf(slot) < m.IdOf(bestSlot));
    if (better) {
      found = true;
      best = fraction;
      bestSlot = slot;
      bestNormal = normal;
    }
    return best;  // narrow the search; equal fractions still reach us for the tie
  });
  if (!found) return std::nullopt;
  return MakeHit(m, ray, bestSlot, best, bestNormal);
}

namespace {

// Every shape along the ray at its nearest child, nearest first, ties by id.
std::vector<ShapeHit2D> CastAll(const Impl& m, const Ray2D& ray, std::uint32_t mask) {
  std::vector<ShapeHit2D> hits;
  TraceRay(m, ray, mask, [&](std::uint32_t slot, float fraction, b2Vec2 normal) {
    hits.push_back(MakeHit(m, ray, slot, fraction, normal));
    // A negative value leaves the ray at its full length; narrowing here would lose the shapes
    // behind the first hit.
    return -1.f;
  });
  std::stable_sort(hits.begin(), hits.end(), [](const ShapeHit2D& a, const ShapeHit2D& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.shape < b.shape;
  });
  std::vector<ShapeHit2D> unique;
  // The hits are sorted by now, so the first one of a shape is its nearest child. Hits A 0.2, B
  // 0.4, A 0.6 come out as A 0.2, B 0.4.
  for (const ShapeHit2D& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const ShapeHit2D& u) { return u.shape == h.shape; }))
      unique.push_back(h);
  return unique;
}

}  // namespace

std::optional<ShapeHit2D> PhysicsWorld2D::RayCast(Vec2 origin, Vec2 direction, float distance,
                                                    std::uint32_t mask) const {
  Ray2D ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return std::nullopt;
  return CastClosest(*impl_, ray, mask);
}

std::vector<ShapeHit2D> PhysicsWorld2D::RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                                     std::uint32_t mask) const {
  Ray2D ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return {};
  return CastAll(*impl_, ray, mask);
}

std::vector<ShapeId> PhysicsWorld2D::OverlapPointAll(Vec2 point, std::uint32_t mask) const {
  if (!Finite(point)) return {};
  return PointQuery(*impl_, b2Vec2(point.x, point.y), mask);
}

std::vector<ShapeId> PhysicsWorld2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                   std::uint32_t mask) const {
  if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return {};
  if (size.x <= 0 || size.y <= 0) return {};
  b2PolygonShape box;
  // SetAsBox takes half extents.
  box.SetAsBox(size.x / 2, size.y / 2);
  // Box2D gives polygons a small skin radius that the overlap test adds to the shape. Without this
  // reset the query would reach slightly beyond the requested size.
  box.m_radius = 0;
  Transform2D t{center, angleDegrees, {1, 1}};
  return ShapeQuery(*impl_, box, ToB2(t), mask);
}

std::vector<ShapeId> PhysicsWorld2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask) const {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return {};
  if (radius == 0) return OverlapPointAll(center, mask);
  b2CircleShape circle;
  circle.m_radius = radius;
  // The circle's own centre stays at zero, so the transform alone places it.
  return ShapeQuery(*impl_, circle, b2Transform(b2Vec2(center.x, center.y), b2Rot(0)), mask);
}

// The corners may come in any order: (3, 1) and (1, 4) give lo (1, 1) and hi (3, 4), hence a box
// of size (2, 3) around (2, 2.5). An area flat in one or both directions needs another path, since
// OverlapBoxAll returns nothing for a size of 0.
std::vector<ShapeId> PhysicsWorld2D::OverlapAreaAll(Vec2 a, Vec2 b, std::uint32_t mask) const {
  if (!Finite(a) || !Finite(b)) return {};
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vec2 size = hi - lo;
  if (size.x > 0 && size.y > 0) return OverlapBoxAll((lo + hi) * 0.5f, size, 0, mask);
  if (size.x == 0 && size.y == 0) return OverlapPointAll(lo, mask);
  b2EdgeShape line;  // an area flat in one direction is a segment
  line.SetTwoSided(b2Vec2(lo.x, lo.y), b2Vec2(hi.x, hi.y));
  line.m_radius = 0;
  // The end points are already in world space, so the transform is the identity.
  return ShapeQuery(*impl_, line, b2Transform(b2Vec2_zero, b2Rot(0)), mask);
}

ShapeId PhysicsWorld2D::OverlapPoint(Vec2 p, std::uint32_t mask) const { return First(OverlapPointAll(p, mask)); }
ShapeId PhysicsWorld2D::OverlapBox(Vec2 c, Vec2 s, float angle, std::uint32_t mask) const {
  return First(OverlapBoxAll(c, s, angle, mask));
}
ShapeId PhysicsWorld2D::OverlapCircle(Vec2 c, float r, std::uint32_t mask) const {
  return First(OverlapCircleAll(c, r, mask));
}
ShapeId PhysicsWorld2D::OverlapArea(Vec2 a, Vec2 b, std::uint32_t mask) const {
  if (!Finite(a) || !Finite(b)) return {};
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 size = hi - lo;
  if (!(size.x > 0 && size.y > 0)) return First(OverlapAreaAll(a, b, mask));  // a point or a segment
  // The lowest id of OverlapAreaAll's list, without making the list: the probes
  // over every enemy ask this each frame and nearly always find nothing.
  const Impl& m = *impl_;
  const AreaBox q = MakeAreaBox(lo, hi);
  ShapeId first;
  ForEachCandidate(m, q.bounds, mask, [&](std::uint32_t slot, const ShapeChild2D& child) {
    if (first.IsValid() && !(m.IdOf(slot) < first)) return;  // only a lower id can change the answer
    if (b2TestOverlap(&q.box, 0, &child.Get(), 0, q.xf, m.shapes[slot].xf)) first = m.IdOf(slot);
  });
  return first;
}

}  // namespace tr
