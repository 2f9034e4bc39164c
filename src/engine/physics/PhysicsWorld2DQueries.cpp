// Ray and overlap queries of PhysicsWorld2D.
#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld2DImpl.h"

namespace tr {

namespace {

using Impl = PhysicsWorld2D::Impl;

bool InMask(std::uint32_t mask, int layer) { return (mask >> layer) & 1u; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Calls fn(slot, child) for every proxy whose tight bounds overlap `box`
// and whose shape is on a layer of `mask`.
template <typename Fn>
void ForEachCandidate(const Impl& m, const b2AABB& box, std::uint32_t mask, Fn fn) {
  struct Cb {
    const Impl& m;
    const b2AABB& box;
    std::uint32_t mask;
    Fn& fn;
    bool QueryCallback(int32 proxy) {
      const Impl::ProxyRef ref = m.proxies[std::size_t(proxy)];
      const ShapeRecord2D& rec = m.shapes[ref.slot];
      const ShapeChild2D& child = rec.children[ref.child];
      if (InMask(mask, rec.layer) && b2TestOverlap(box, child.aabb)) fn(ref.slot, child);
      return true;
    }
  } cb{m, box, mask, fn};
  m.tree.Query(&cb, box);
}

std::vector<ShapeId> SortedIds(const Impl& m, std::vector<std::uint32_t>& slots) {
  std::sort(slots.begin(), slots.end(), [&](auto x, auto y) { return m.IdOf(x) < m.IdOf(y); });
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::vector<ShapeId> out;
  out.reserve(slots.size());
  for (auto s : slots) out.push_back(m.IdOf(s));
  return out;
}

bool ContainsPoint(const ShapeChild2D& child, const b2Transform& xf, b2Vec2 p) {
  if (std::holds_alternative<b2EdgeShape>(child.shape)) return false;  // edges have no inside
  return child.Get().TestPoint(xf, p);
}

std::vector<ShapeId> PointQuery(const Impl& m, b2Vec2 p, std::uint32_t mask) {
  std::vector<std::uint32_t> slots;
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
    if (b2TestOverlap(&query, 0, &child.Get(), 0, xf, m.shapes[slot].xf)) slots.push_back(slot);
  });
  return SortedIds(m, slots);
}

ShapeId First(const std::vector<ShapeId>& ids) { return ids.empty() ? ShapeId{} : ids.front(); }

struct Ray {
  b2Vec2 origin, dir;
  float length = 0;
  bool valid = false;
};

Ray MakeRay(Vec2 origin, Vec2 direction, float distance) {
  Ray r;
  float len = direction.Length();
  if (!Finite(origin) || !std::isfinite(len) || len <= 0 || std::isnan(distance) || distance < 0) return r;
  r.origin = b2Vec2(origin.x, origin.y);
  r.dir = b2Vec2(direction.x / len, direction.y / len);
  r.length = std::min(distance, PhysicsWorld2D::kMaxRayLength);
  r.valid = true;
  return r;
}

// Every shape hit along the ray, each at its nearest child; shapes the ray
// starts inside come at distance 0. With `closestOnly` the search narrows to
// the nearest hit as it goes.
std::vector<RaycastHit2D> CastRay(const Impl& m, const Ray& ray, std::uint32_t mask, bool closestOnly) {
  std::vector<RaycastHit2D> hits;
  auto record = [&](std::uint32_t slot, float fraction, b2Vec2 normal) {
    const ShapeRecord2D& rec = m.shapes[slot];
    RaycastHit2D hit;
    hit.shape = m.IdOf(slot);
    hit.owner = rec.owner;
    hit.fraction = ray.length > 0 ? fraction : 0;
    hit.distance = fraction * ray.length;
    b2Vec2 p = ray.origin + hit.distance * ray.dir;
    hit.point = {p.x, p.y};
    hit.normal = {normal.x, normal.y};
    hits.push_back(hit);
  };

  for (ShapeId id : PointQuery(m, ray.origin, mask)) {
    record(id.slot, 0, -ray.dir);
    if (closestOnly) return hits;  // lowest id among the shapes at distance 0
  }
  if (ray.length > 0) {
    struct Cb {
      const Impl& m;
      std::uint32_t mask;
      bool closestOnly;
      decltype(record)& rec;
      float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
        const Impl::ProxyRef ref = m.proxies[std::size_t(proxy)];
        const ShapeRecord2D& shape = m.shapes[ref.slot];
        if (!InMask(mask, shape.layer)) return -1;
        b2RayCastOutput out;
        if (!shape.children[ref.child].Get().RayCast(&out, in, shape.xf, 0)) return -1;
        rec(ref.slot, out.fraction, out.normal);
        return closestOnly ? out.fraction : -1;
      }
    } cb{m, mask, closestOnly, record};
    b2RayCastInput input{ray.origin, ray.origin + ray.length * ray.dir, 1.0f};
    m.tree.RayCast(&cb, input);
  }
  // Nearest first, ties by id; then keep each shape's nearest hit only.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.shape < b.shape;
  });
  std::vector<RaycastHit2D> unique;
  for (const RaycastHit2D& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.shape == h.shape; }))
      unique.push_back(h);
  return unique;
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld2D::RayCast(Vec2 origin, Vec2 direction, float distance,
                                                    std::uint32_t mask) const {
  Ray ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return std::nullopt;
  std::vector<RaycastHit2D> hits = CastRay(*impl_, ray, mask, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::RayCastAll(Vec2 origin, Vec2 direction, float distance,
                                                     std::uint32_t mask) const {
  Ray ray = MakeRay(origin, direction, distance);
  if (!ray.valid) return {};
  return CastRay(*impl_, ray, mask, false);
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
  box.SetAsBox(size.x / 2, size.y / 2);
  box.m_radius = 0;
  Transform2D t{center, angleDegrees, {1, 1}};
  return ShapeQuery(*impl_, box, ToB2(t), mask);
}

std::vector<ShapeId> PhysicsWorld2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask) const {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return {};
  if (radius == 0) return OverlapPointAll(center, mask);
  b2CircleShape circle;
  circle.m_radius = radius;
  return ShapeQuery(*impl_, circle, b2Transform(b2Vec2(center.x, center.y), b2Rot(0)), mask);
}

std::vector<ShapeId> PhysicsWorld2D::OverlapAreaAll(Vec2 a, Vec2 b, std::uint32_t mask) const {
  if (!Finite(a) || !Finite(b)) return {};
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vec2 size = hi - lo;
  if (size.x > 0 && size.y > 0) return OverlapBoxAll((lo + hi) * 0.5f, size, 0, mask);
  if (size.x == 0 && size.y == 0) return OverlapPointAll(lo, mask);
  b2EdgeShape line;  // an area flat in one direction is a segment
  line.SetTwoSided(b2Vec2(lo.x, lo.y), b2Vec2(hi.x, hi.y));
  line.m_radius = 0;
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
  return First(OverlapAreaAll(a, b, mask));
}

}  // namespace tr
