#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/ShapeBuilder2D.h"

namespace tr {
namespace {

// Bit for bit, so a zero's sign or a last-place rounding counts as a difference.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(b2Vec2 a, b2Vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

::testing::AssertionResult SamePolygon(const b2PolygonShape& a, const b2PolygonShape& b) {
  if (a.m_count != b.m_count)
    return ::testing::AssertionFailure() << "counts " << a.m_count << " and " << b.m_count;
  for (int i = 0; i < a.m_count; ++i) {
    if (!Same(a.m_vertices[i], b.m_vertices[i])) return ::testing::AssertionFailure() << "vertex " << i;
    if (!Same(a.m_normals[i], b.m_normals[i])) return ::testing::AssertionFailure() << "normal " << i;
  }
  if (!Same(a.m_centroid, b.m_centroid)) return ::testing::AssertionFailure() << "centroid";
  if (!Same(a.m_radius, b.m_radius)) return ::testing::AssertionFailure() << "radius";
  return ::testing::AssertionSuccess();
}

// The rectangle shortcut must build exactly what Box2D's hull builds, whatever
// corner the outline starts at, whichever way it turns, wherever it lies and
// however it is scaled; other outlines keep going through the hull.
TEST(ShapeBuilder2D, RectanglesBuildExactlyWhatTheHullBuilds) {
  struct Box {
    Vec2 size, offset;
    float angle;
  };
  const Box boxes[] = {
      {{1, 1}, {0, 0}, 0},           {{0.9f, 1.7f}, {0.05f, -0.35f}, 0}, {{3, 0.1f}, {1e4f, -3e3f}, 0},
      {{1e-3f, 2}, {0, 0}, 0},       {{0.3f, 0.3f}, {-0.15f, 0.15f}, 0}, {{2, 1}, {0.5f, 0.25f}, 90},
      {{2, 1}, {0.5f, 0.25f}, 30},   {{7.5f, 1e-2f}, {123.4f, 5.6f}, 0},  {{0.5f, 0.5f}, {0.25f, 0}, 0},
      // about the weld distance, where corners start to merge
      {{0.0025f, 1}, {0, 0}, 0},     {{0.00251f, 1}, {0.3f, 0}, 0},      {{1, 0.00249f}, {0, 0.7f}, 0},
  };
  const Vec2 scales[] = {{1, 1}, {2, 0.5f}, {-1, 1}, {1, -1}, {-1, -1}, {-0.37f, 3.1f}, {1e-3f, 1}, {0, 1}, {1e-6f, 1e-6f}};
  int rectangles = 0, usable = 0;
  for (const Box& box : boxes) {
    PreparedGeometry2D g = PrepareGeometry(BoxGeometry{box.size, box.offset, box.angle});
    for (Vec2 scale : scales) {
      b2Vec2 pts[4];
      for (int i = 0; i < 4; ++i) pts[i] = b2Vec2(g.corners[std::size_t(i)].x * scale.x, g.corners[std::size_t(i)].y * scale.y);
      for (int turn = 0; turn < 2; ++turn) {
        for (int start = 0; start < 4; ++start) {
          b2Vec2 outline[4];
          for (int i = 0; i < 4; ++i) outline[i] = pts[(start + (turn ? 4 - i : i)) % 4];
          SCOPED_TRACE("box " + std::to_string(box.size.x) + " x " + std::to_string(box.size.y) + " at angle " +
                       std::to_string(box.angle) + ", scale " + std::to_string(scale.x) + ", " +
                       std::to_string(scale.y) + ", start " + std::to_string(start) + ", turn " + std::to_string(turn));
          b2PolygonShape fast, hull;
          bool fastOk = SetPolygon(fast, outline, 4);
          ASSERT_EQ(fastOk, SetPolygonByHull(hull, outline, 4));
          EXPECT_TRUE(SamePolygon(fast, hull));
          usable += fastOk;
          rectangles += fastOk && box.angle == 0;
        }
      }
    }
  }
  EXPECT_GT(rectangles, 200);  // the table exercises the shortcut, not only the hull
  EXPECT_LT(usable, int(std::size(boxes) * std::size(scales) * 8));  // and squashed ones
}

// A box is its four corners as a polygon piece: both build the same child.
TEST(ShapeBuilder2D, BoxBuildsTheChildOfItsCornersAsAPolygon) {
  for (Vec2 scale : {Vec2{1, 1}, Vec2{-2, 0.5f}, Vec2{0.25f, -4}, Vec2{0, 1}}) {
    PreparedGeometry2D box = PrepareGeometry(BoxGeometry{{1.5f, 0.75f}, {0.2f, -0.1f}, 0});
    PreparedGeometry2D polygon;
    polygon.pieces.push_back(std::vector<Vec2>(box.corners.begin(), box.corners.end()));
    std::vector<ShapeChild2D> a, b;
    BuildChildren(box, scale, a);
    BuildChildren(polygon, scale, b);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].usable, b[0].usable);
    EXPECT_TRUE(SamePolygon(std::get<b2PolygonShape>(a[0].shape), std::get<b2PolygonShape>(b[0].shape)));
  }
}

// Placing a child gives Box2D's own bounds to the bit; only a box not turned
// fills them.
TEST(ShapeBuilder2D, PlacedChildHasBox2DsBoundsAndFillsThemOnlyUnturned) {
  const Geometry2D shapes[] = {BoxGeometry{{1.5f, 0.75f}, {0.2f, -0.1f}}, BoxGeometry{{2, 1}, {}, 30},
                               PolygonGeometry{{{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}}},
                               CircleGeometry{0.4f, {0.1f, 0}}, EdgeChainGeometry{{{0, 0}, {1, 1}, {2, 0}}}};
  struct Place {
    b2Vec2 at;
    float angle;
    bool unturned;
  };
  const Place places[] = {{{0, 0}, 0, true}, {{1234.5f, -7.25f}, 0, true}, {{3, 4}, 0.3f, false}, {{-2, 1}, 3.14159265f, false}};
  for (const Geometry2D& g : shapes) {
    std::vector<ShapeChild2D> children;
    BuildChildren(PrepareGeometry(g), {1.3f, -0.7f}, children);
    for (const Place& p : places) {
      const b2Transform xf(p.at, b2Rot(p.angle));
      for (ShapeChild2D& child : children) {
        b2AABB expected;
        child.Get().ComputeAABB(&expected, xf, 0);
        PlaceChild(child, xf);
        EXPECT_TRUE(Same(child.aabb.lowerBound, expected.lowerBound) && Same(child.aabb.upperBound, expected.upperBound));
        const bool box = std::holds_alternative<BoxGeometry>(g) && std::get<BoxGeometry>(g).angleDegrees == 0;
        EXPECT_EQ(child.fillsBounds, box && p.unturned);
      }
    }
  }
}

}  // namespace
}  // namespace tr
