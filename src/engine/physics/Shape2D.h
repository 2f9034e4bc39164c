#pragma once
// Plain descriptions of 2D collision shapes and of what queries return.
// Dependency-free: Box2D stays inside the physics .cpp files.
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {

// A shape in a PhysicsWorld2D. Ids are never reused within a world: a stale id
// (of a removed shape) is recognised as such.
struct ShapeId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never handed out: ShapeId{} is "no shape"
  constexpr bool IsValid() const { return generation != 0; }
  constexpr auto operator<=>(const ShapeId&) const = default;
};

// Who a shape belongs to; opaque to physics (the component layer stores an
// object handle here). Shapes of the same owner never trigger each other.
using OwnerId = std::uint64_t;

// Where a shape's owner is: local shape geometry is scaled, then rotated, then moved.
struct Transform2D {
  Vec2 position;
  float angleDegrees = 0;  // counter-clockwise
  Vec2 scale{1, 1};
  constexpr bool operator==(const Transform2D&) const = default;
};

// Local geometry, in the owner's space.
struct BoxGeometry {
  BoxGeometry(Vec2 size_ = {1, 1}, Vec2 offset_ = {}, float angleDegrees_ = 0)
      : size(size_), offset(offset_), angleDegrees(angleDegrees_) {}
  Vec2 size;
  Vec2 offset;
  float angleDegrees = 0;
  bool operator==(const BoxGeometry&) const = default;
};
struct CircleGeometry {
  CircleGeometry(float radius_ = 0.5f, Vec2 offset_ = {}) : radius(radius_), offset(offset_) {}
  float radius;
  Vec2 offset;
  bool operator==(const CircleGeometry&) const = default;
};
// Any simple polygon (convex or not, any winding, any vertex count >= 3).
struct PolygonGeometry {
  PolygonGeometry(std::vector<Vec2> points_ = {}, Vec2 offset_ = {}) : points(std::move(points_)), offset(offset_) {}
  std::vector<Vec2> points;
  Vec2 offset;
  bool operator==(const PolygonGeometry&) const = default;
};
// An open polyline, or a closed loop when `closed`. Only the edges collide:
// a point inside a closed loop does not overlap it.
struct EdgeChainGeometry {
  EdgeChainGeometry(std::vector<Vec2> points_ = {}, bool closed_ = false, Vec2 offset_ = {})
      : points(std::move(points_)), closed(closed_), offset(offset_) {}
  std::vector<Vec2> points;
  bool closed;
  Vec2 offset;
  bool operator==(const EdgeChainGeometry&) const = default;
};
using Geometry2D = std::variant<BoxGeometry, CircleGeometry, PolygonGeometry, EdgeChainGeometry>;

struct ShapeDef2D {
  Geometry2D geometry;
  OwnerId owner = 0;
  int layer = 0;  // 0..31
  bool isTrigger = false;
  bool enabled = true;
  Transform2D transform;
};

// A ray's hit on a shape of the world (Physics2D turns it into a RaycastHit2D).
struct ShapeHit2D {
  ShapeId shape;
  OwnerId owner = 0;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance / the cast's length
};

// The shapes near a box, gathered once by PhysicsWorld2D::GatherRegion for the
// many short rays and area checks a body makes inside it; read only by that
// world, and only while nothing in it has changed since.
struct ShapeRegion2D {
  const void* world = nullptr;
  std::uint64_t revision = 0;
  std::uint32_t mask = 0xFFFFFFFFu;
  Vec2 lo, hi;                        // the box gathered around
  // What the walk found: each proxy's fat bounds and the shape and child it
  // stands for, kept here so the rays and area checks that follow read one list.
  struct Proxy {
    float loX, loY, hiX, hiY;
    std::uint32_t slot, child;
  };
  std::vector<Proxy> proxies;
};

// One trigger contact change. `a` < `b` by id. A step lists its exits first,
// then its enters, then its stays, each sorted by (a, b), so every run produces
// them in the same order.
struct TriggerEvent2D {
  enum class Kind { Enter, Stay, Exit };
  Kind kind = Kind::Enter;
  ShapeId a, b;
  OwnerId ownerA = 0, ownerB = 0;
};

}  // namespace tr
