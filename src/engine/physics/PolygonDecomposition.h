#pragma once
// Splits simple polygons into convex pieces small enough for the collision
// code (which handles convex polygons of at most 8 vertices).
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {

struct PolygonCleanup {
  std::vector<Vec2> points;  // counter-clockwise, no repeated or collinear vertices
  std::string error;         // empty when the polygon is usable
};

// Drops repeated points (including a closing point equal to the first) and
// vertices lying on a straight edge, orients the outline counter-clockwise,
// and checks what is left: at least 3 vertices, finite coordinates, a non-zero
// area and no two edges crossing or touching. The error names the offending
// points by their index in the input.
PolygonCleanup CleanSimplePolygon(const std::vector<Vec2>& points);

// Convex pieces, counter-clockwise, each with at most maxVertices vertices,
// covering the polygon exactly (ear-clipping triangulation, then greedy
// merging of neighbours across shared diagonals while the result stays
// convex). Throws std::invalid_argument with CleanSimplePolygon's message for
// unusable input, and for maxVertices < 3.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& points, int maxVertices = 8);

// Signed area, positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vec2>& points);

}  // namespace tr
