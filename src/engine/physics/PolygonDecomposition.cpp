#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

namespace tr {

namespace {

// Double, because the cross products subtract numbers that can be nearly equal; a product of two
// floats fits a double exactly.
struct P {
  double x, y;
};

P ToP(Vec2 v) { return {v.x, v.y}; }
// Twice the signed area of triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1) gives
// 1.
double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Dist(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Sine of the turn at b, for deciding whether a, b, c lie on one line
// independently of the polygon's size.
double TurnSine(P a, P b, P c) {
  // Zero when two of the points coincide, which then counts as straight.
  double l = Dist(a, b) * Dist(b, c);
  return l > 0 ? Cross(a, b, c) / l : 0;
}
constexpr double kStraight = 1e-7;

int Orientation(P a, P b, P c, double eps) {
  double v = Cross(a, b, c);
  return v > eps ? 1 : (v < -eps ? -1 : 0);
}
// Compares with the bounding box of ab only, so p must already be known to lie on the line through
// a and b.
bool OnSegment(P a, P b, P p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}
// Closed segments ab and cd share at least one point.
bool SegmentsTouch(P a, P b, P c, P d, double eps) {
  int o1 = Orientation(a, b, c, eps), o2 = Orientation(a, b, d, eps);
  int o3 = Orientation(c, d, a, eps), o4 = Orientation(c, d, b, eps);
  if (o1 != o2 && o3 != o4 && o1 * o2 <= 0 && o3 * o4 <= 0) return true;
  // Handles segments on one line, where all four orientations are 0 and the test above cannot tell
  // overlap from a gap.
  return (o1 == 0 && OnSegment(a, b, c)) || (o2 == 0 && OnSegment(a, b, d)) || (o3 == 0 && OnSegment(c, d, a)) ||
         (o4 == 0 && OnSegment(c, d, b));
}

// Shoelace sum: twice the area, positive for counter-clockwise order. A counter-clockwise unit
// square gives 2.
double Area2(const std::vector<P>& pts) {
  double a = 0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    const P& p = pts[i];
    const P& q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

std::string Where(int i) { return "point " + std::to_string(i); }

}  // namespace

float SignedArea(const std::vector<Vec2>& points) {
  std::vector<P> pts;
  for (Vec2 v : points) pts.push_back(ToP(v));
  return static_cast<float>(Area2(pts) / 2);
}

PolygonCleanup CleanSimplePolygon(const std::vector<Vec2>& input) {
  PolygonCleanup out;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (!std::isfinite(input[i].x) || !std::isfinite(input[i].y)) {
      out.error = Where(int(i)) + " is not a finite number";
      return out;
    }
  }
  double extent = 1;
  for (Vec2 v : input) extent = std::max({extent, std::fabs(double(v.x)), std::fabs(double(v.y))});
  const double weld = 1e-6 * extent;

  // Working outline with each vertex's index in the input, for messages.
  std::vector<P> pts;
  std::vector<int> src;
  pts.reserve(input.size());
  src.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    P p = ToP(input[i]);
    if (!pts.empty() && Dist(pts.back(), p) <= weld) continue;
    pts.push_back(p);
    src.push_back(int(i));
  }
  while (pts.size() > 1 && Dist(pts.front(), pts.back()) <= weld) {
    pts.pop_back();
    src.pop_back();
  }
  // Vertices on a straight edge add nothing; an edge that doubles back on
  // the previous one makes the outline touch itself.
  for (bool removed = true; removed && pts.size() >= 3;) {
    removed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      std::size_t n = pts.size();
      P a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      if (std::fabs(TurnSine(a, b, c)) > kStraight) continue;
      double dot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
      if (dot < 0) {
        out.error = "the outline doubles back on itself at " + Where(src[i]);
        return out;
      }
      pts.erase(pts.begin() + long(i));
      src.erase(src.begin() + long(i));
      removed = true;
    }
  }
  if (pts.size() < 3) {
    out.error = "a polygon needs at least 3 distinct points that are not on one line (got " +
                std::to_string(input.size()) + " points)";
    return out;
  }
  const std::size_t n = pts.size();
  const double eps = 1e-12 * extent * extent;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a vertex
      if (SegmentsTouch(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n], eps)) {
        out.error = "the edge from " + Where(src[i]) + " crosses or touches the edge from " + Where(src[j]) +
                    ": the outline must not intersect itself";
        return out;
      }
    }
  }
  double area2 = Area2(pts);
  if (std::fabs(area2) <= eps) {
    out.error = "the polygon has no area";
    return out;
  }
  if (area2 < 0) std::reverse(pts.begin(), pts.end());
  out.points.reserve(pts.size());
  for (const P& p : pts) out.points.push_back({float(p.x), float(p.y)});
  return out;
}

namespace {

using Piece = std::vector<int>;

// Direction matters: u fills the upper 32 bits, so 1->2 and 2->1 are different keys.
std::uint64_t EdgeKey(int u, int v) { return (std::uint64_t(std::uint32_t(u)) << 32) | std::uint32_t(v); }

// For counter-clockwise triangles; points on the border count as inside.
bool InTriangle(P p, P a, P b, P c) { return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0; }

// Ear clipping on a counter-clockwise outline. Each pass removes one vertex from the ring, so the
// loop ends, and n vertices give at most n - 2 triangles.
std::vector<Piece> Triangulate(const std::vector<P>& pts) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = int(i);
  std::vector<Piece> tris;
  while (ring.size() > 3) {
    const std::size_t m = ring.size();
    bool clipped = false;
    for (std::size_t k = 0; k < m && !clipped; ++k) {
      int a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
      double turn = TurnSine(pts[a], pts[b], pts[c]);
      if (std::fabs(turn) <= kStraight) {  // became straight after earlier clips
        // No triangle is stored, since it would have no area.
        ring.erase(ring.begin() + long(k));
        clipped = true;
        continue;
      }
      if (turn < 0) continue;  // reflex
      bool empty = true;
      for (int r : ring) {
        if (r == a || r == b || r == c) continue;
        // A vertex on the border also blocks the ear, which keeps the new diagonal from running
        // through it.
        if (InTriangle(pts[r], pts[a], pts[b], pts[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      tris.push_back({a, b, c});
      ring.erase(ring.begin() + long(k));
      clipped = true;
    }
    // Without a clip the ring would stay the same and the loop would never end.
    if (!clipped) throw std::invalid_argument("the polygon could not be split into triangles");
  }
  if (std::fabs(TurnSine(pts[ring[0]], pts[ring[1]], pts[ring[2]])) > kStraight) tris.push_back(ring);
  return tris;
}

// Joins two counter-clockwise pieces across their shared edge u->v (in a)
// and v->u (in b); empty when the result is not convex or too large.
Piece TryMerge(const std::vector<P>& pts, const Piece& a, const Piece& b, int u, int v, int maxVertices) {
  auto rotateTo = [](const Piece& p, int first) {
    Piece r(p);
    std::rotate(r.begin(), std::find(r.begin(), r.end(), first), r.end());
    return r;
  };
  Piece ra = rotateTo(a, v);  // v ... u
  Piece rb = rotateTo(b, u);  // u ... v
  Piece merged(ra);
  // The shared end points are already in ra, so rb adds only what lies between them. Pieces 0,1,2
  // and 0,2,3 with u = 2, v = 0 rotate to 0,1,2 and 2,3,0 and join to 0,1,2,3.
  merged.insert(merged.end(), rb.begin() + 1, rb.end() - 1);
  Piece kept;
  const std::size_t n = merged.size();
  for (std::size_t i = 0; i < n; ++i) {
    double turn = TurnSine(pts[merged[(i + n - 1) % n]], pts[merged[i]], pts[merged[(i + 1) % n]]);
    // A right turn means the union is not convex. Vertices that became straight are dropped below
    // and do not count towards maxVertices.
    if (turn < -kStraight) return {};
    if (turn > kStraight) kept.push_back(merged[i]);
  }
  if (int(kept.size()) > maxVertices || kept.size() < 3) return {};
  return kept;
}

std::vector<Piece> MergeConvex(const std::vector<P>& pts, std::vector<Piece> pieces, int maxVertices) {
  // Neighbouring counter-clockwise pieces run along their shared edge in opposite directions, so
  // looking up v->u finds the piece across u->v. Edges of the outline have no such partner.
  std::unordered_map<std::uint64_t, int> owner;  // directed edge -> piece
  auto forEdges = [](const Piece& p, auto fn) {
    for (std::size_t i = 0; i < p.size(); ++i) fn(p[i], p[(i + 1) % p.size()]);
  };
  for (std::size_t i = 0; i < pieces.size(); ++i)
    forEdges(pieces[i], [&](int u, int v) { owner[EdgeKey(u, v)] = int(i); });
  std::vector<bool> alive(pieces.size(), true);
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (bool grew = true; grew && alive[i];) {
        grew = false;
        // A copy, because pieces[i] is replaced while this loop still uses the old edges.
        const Piece cur = pieces[i];
        for (std::size_t e = 0; e < cur.size() && !grew; ++e) {
          int u = cur[e], v = cur[(e + 1) % cur.size()];
          auto it = owner.find(EdgeKey(v, u));
          if (it == owner.end() || it->second == int(i) || !alive[it->second]) continue;
          int j = it->second;
          Piece merged = TryMerge(pts, cur, pieces[j], u, v, maxVertices);
          if (merged.empty()) continue;
          // Old edges of both pieces go first; erasing after the merged ones are entered would
          // delete those that carry over.
          forEdges(cur, [&](int a, int b) { owner.erase(EdgeKey(a, b)); });
          forEdges(pieces[j], [&](int a, int b) { owner.erase(EdgeKey(a, b)); });
          pieces[i] = std::move(merged);
          alive[j] = false;
          forEdges(pieces[i], [&](int a, int b) { owner[EdgeKey(a, b)] = int(i); });
          grew = changed = true;
        }
      }
    }
  }
  std::vector<Piece> out;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (alive[i]) out.push_back(std::move(pieces[i]));
  return out;
}

}  // namespace

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& points, int maxVertices) {
  if (maxVertices < 3) throw std::invalid_argument("convex pieces need at least 3 vertices");
  PolygonCleanup clean = CleanSimplePolygon(points);
  if (!clean.error.empty()) throw std::invalid_argument(clean.error);
  std::vector<P> pts;
  pts.reserve(clean.points.size());
  for (Vec2 v : clean.points) pts.push_back(ToP(v));

  std::vector<Piece> pieces;
  if (int(pts.size()) <= maxVertices) {
    // Already convex and small enough: one piece, no splitting.
    bool convex = true;
    for (std::size_t i = 0, n = pts.size(); i < n && convex; ++i)
      convex = TurnSine(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) > 0;
    if (convex) {
      std::vector<std::vector<Vec2>> one;
      one.push_back(std::move(clean.points));
      return one;
    }
  }
  pieces = MergeConvex(pts, Triangulate(pts), maxVertices);
  std::vector<std::vector<Vec2>> out;
  for (const Piece& p : pieces) {
    std::vector<Vec2> poly;
    for (int i : p) poly.push_back(clean.points[i]);
    out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace tr
