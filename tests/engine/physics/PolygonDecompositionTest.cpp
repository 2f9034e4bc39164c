#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/physics/PolygonDecomposition.h"

namespace tr {
namespace {

bool InsideOutline(const std::vector<Vec2>& poly, Vec2 p) {  // even-odd rule
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    // An edge counts when its ends lie on different sides of p.y. This skips level edges, so the
    // division cannot be by zero, and counts a corner shared by two edges properly.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Expects counter-clockwise points: p must not lie to the right of an edge. A point exactly on an
// edge counts as inside.
bool InsideConvex(const std::vector<Vec2>& piece, Vec2 p) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
  }
  return true;
}

// Counter-clockwise, without repeating the first point at the end.
std::vector<Vec2> Ellipse(int segments, float rx, float ry) {
  std::vector<Vec2> pts;
  for (int i = 0; i < segments; ++i) {
    float a = 2 * 3.14159265f * float(i) / float(segments);
    pts.push_back({rx * std::cos(a), ry * std::sin(a)});
  }
  return pts;
}

// Two teeth give (0,0), (3,0), (3,3), (2,3), (2,1), (1,1), (1,3), (0,3).
std::vector<Vec2> Comb(int teeth) {  // a base with teeth pointing up: many reflex vertices
  std::vector<Vec2> pts{{0, 0}, {float(2 * teeth - 1), 0}};
  for (int t = teeth - 1; t >= 0; --t) {
    float x = float(2 * t);
    pts.push_back({x + 1, 3});
    pts.push_back({x, 3});
    // The leftmost tooth has no gap beyond it; the outline closes down its left side.
    if (t > 0) {
      pts.push_back({x, 1});
      pts.push_back({x - 1, 1});
    }
  }
  return pts;
}

struct ValidCase {
  const char* name;
  std::vector<Vec2> points;
  std::size_t expectPieces;  // 0: don't check the count
};

class DecomposeValid : public testing::TestWithParam<ValidCase> {};

TEST_P(DecomposeValid, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  const ValidCase& c = GetParam();
  std::vector<std::vector<Vec2>> pieces = DecomposeConvex(c.points, 8);
  if (c.expectPieces) { EXPECT_EQ(pieces.size(), c.expectPieces); }

  float area = 0;
  for (const auto& piece : pieces) {
    ASSERT_GE(piece.size(), 3u);
    ASSERT_LE(piece.size(), 8u);
    float a = SignedArea(piece);
    EXPECT_GT(a, 0) << "piece is not counter-clockwise";
    area += a;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      Vec2 p = piece[i], q = piece[(i + 1) % piece.size()], r = piece[(i + 2) % piece.size()];
      EXPECT_GT((q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x), 0) << "piece is not strictly convex";
    }
  }
  EXPECT_NEAR(area, std::fabs(SignedArea(c.points)), 1e-3f * std::fabs(SignedArea(c.points)));

  // Points off the outline's edges are inside a piece exactly when inside the outline.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (Vec2 p : c.points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 40; ++j) {
      Vec2 p{minX + (maxX - minX) * (float(i) + 0.37f) / 41.f, minY + (maxY - minY) * (float(j) + 0.61f) / 41.f};
      bool inPiece = false;
      for (const auto& piece : pieces) inPiece = inPiece || InsideConvex(piece, p);
      EXPECT_EQ(inPiece, InsideOutline(c.points, p)) << "at " << p.x << "," << p.y;
    }
  }
}

// The squares must come out as one piece whatever their direction, closing point or extra points
// along edges. The L has one inward corner, so one cut and two pieces. The last argument names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DecomposeValid,
    testing::Values(ValidCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
                    ValidCase{"ClockwiseSquareWithClosingPoint", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, 1},
                    ValidCase{"SquareWithPointsOnEdges", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}}, 1},
                    ValidCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
                    ValidCase{"Ellipse16", Ellipse(16, 2, 1), 0},
                    ValidCase{"Ellipse64", Ellipse(64, 3, 1), 0},
                    ValidCase{"Comb", Comb(6), 0},
                    ValidCase{"Star", {{0, 3}, {0.7f, 1}, {3, 1}, {1.2f, -0.3f}, {2, -3}, {0, -1.3f}, {-2, -3},
                                       {-1.2f, -0.3f}, {-3, 1}, {-0.7f, 1}},
                              0}),
    [](const testing::TestParamInfo<ValidCase>& info) { return info.param.name; });

// Both entry points are checked: CleanSimplePolygon returns the reason as text and DecomposeConvex
// throws it. Three equal points count as one, hence "at least 3".
TEST(DecomposeConvex, RejectsUnusableOutlinesWithAReason) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<Vec2> points;
    const char* reason;
  } cases[] = {
      {"TwoPoints", {{0, 0}, {1, 0}}, "at least 3"},
      {"RepeatedPoint", {{0, 0}, {0, 0}, {0, 0}}, "at least 3"},
      {"AllOnALine", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, "doubles back"},
      {"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "must not intersect itself"},
      {"FigureEightTouchingAtAVertex", {{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, "must not intersect itself"},
      {"Spike", {{0, 0}, {2, 0}, {2, 1}, {2, 3}, {2, 2}, {0, 2}}, "doubles back"},
      {"NotANumber", {{0, 0}, {1, 0}, {nan, 1}}, "point 2 is not a finite number"},
  };
  for (const Case& c : cases) {
    PolygonCleanup clean = CleanSimplePolygon(c.points);
    EXPECT_NE(clean.error.find(c.reason), std::string::npos) << c.name << ": " << clean.error;
    try {
      DecomposeConvex(c.points);
      // Reached just when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), clean.error) << c.name;
    }
  }
}

TEST(DecomposeConvex, SmallerPieceLimitStillCovers) {
  std::vector<std::vector<Vec2>> pieces = DecomposeConvex(Ellipse(16, 1, 1), 3);
  // A polygon of n corners splits into n - 2 triangles: 16 - 2 = 14. A limit of 2 is refused
  // because no piece can have fewer than three corners.
  EXPECT_EQ(pieces.size(), 14u);  // a triangulation
  EXPECT_THROW(DecomposeConvex(Ellipse(16, 1, 1), 2), std::invalid_argument);
}

}  // namespace
}  // namespace tr
