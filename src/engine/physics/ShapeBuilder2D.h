#pragma once
// Internal to the physics folder: turns local geometry plus an owner's scale
// into Box2D child shapes. Includes Box2D, so only physics .cpp files use it.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <variant>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace tr {

// One convex piece, circle or edge of a shape: what Box2D collides.
struct ShapeChild2D {
  std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape> shape;
  bool usable = false;  // false when the owner's scale squashes it to nothing
  int proxy = -1;       // broad-phase proxy while the shape is enabled and usable
  b2AABB aabb{};        // tight world bounds
  bool fillsBounds = false;  // a polygon that is exactly its bounds (a box not turned)

  const b2Shape& Get() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
  }
};

// Geometry checked and prepared once: polygons decomposed, offsets applied.
struct PreparedGeometry2D {
  enum class Kind { Box, Polygons, Circle, Edges } kind = Kind::Polygons;
  // Box: its corners, counter-clockwise, kept inline: most shapes of a level are
  // boxes, and they need no allocation.
  std::array<Vec2, 4> corners{};
  std::vector<std::vector<Vec2>> pieces;  // Polygons: convex pieces; Edges: one entry, the vertices
  bool closed = false;                    // Edges: closing edge from last to first
  Vec2 center;                            // Circle
  float radius = 0;                       // Circle
};

// Throws std::invalid_argument with a message naming the fault.
PreparedGeometry2D PrepareGeometry(const Geometry2D& geometry);

// Sets the child's tight world bounds where xf places it (exactly Box2D's
// ComputeAABB), and whether it is a polygon that is exactly those bounds
// (each corner on their sides).
void PlaceChild(ShapeChild2D& child, const b2Transform& xf);
// The pair test of two shapes that fill their bounds: Box2D's overlap rule (closer than
// 10 epsilon counts) computed from the bounds' gaps instead of by GJK.
bool BoundsOverlap(const b2AABB& a, const b2AABB& b);

// Sets out to the convex polygon of pts (any order, as Box2D's hull takes them)
// with no skin; false, leaving out alone, when welding its close points leaves
// nothing with area. An axis-aligned rectangle, the usual case, skips the hull.
bool SetPolygon(b2PolygonShape& out, const b2Vec2* pts, int count);
// The same through Box2D's hull for every outline: what SetPolygon must equal.
bool SetPolygonByHull(b2PolygonShape& out, const b2Vec2* pts, int count);

// Child shapes at the given scale; as many children as the prepared geometry
// has pieces (or edges), whatever the scale, so proxies can be kept by index.
void BuildChildren(const PreparedGeometry2D& geometry, Vec2 scale, std::vector<ShapeChild2D>& children);

}  // namespace tr
