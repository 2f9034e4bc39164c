#include "engine/physics/ShapeBuilder2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/PolygonDecomposition.h"

namespace tr {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void RequireFinite(Vec2 v, const char* what) {
  if (!Finite(v)) throw std::invalid_argument(std::string(what) + " is not a finite number");
}

// Twice the signed area; Box2D refuses outlines with (nearly) none.
bool HasArea(const b2Vec2* pts, int n) {
  float area2 = 0;
  for (int i = 0; i < n; ++i) area2 += b2Cross(pts[i], pts[(i + 1) % n]);
  return std::fabs(area2) > 4 * b2_epsilon;
}

constexpr float kWeld = 0.5f * b2_linearSlop;

// Box2D silently replaces a polygon it cannot use by a unit box, so weld the
// points first as it does (a later point closer than half a slop to a kept one
// goes) and check that at least a triangle with area is left. Returns the
// number of points kept, 0 for an unusable outline.
int WeldUsable(const b2Vec2* pts, int count, b2Vec2* kept) {
  if (count < 3 || count > b2_maxPolygonVertices) return 0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    bool unique = true;
    for (int j = 0; j < n && unique; ++j) unique = !(b2DistanceSquared(kept[j], pts[i]) < kWeld * kWeld);
    if (unique) kept[n++] = pts[i];
  }
  return n >= 3 && HasArea(kept, n) ? n : 0;
}

// Four corners going round an axis-aligned rectangle, either way.
bool IsRectangle(const b2Vec2* p) {
  const bool xFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool yFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  return xFirst || yFirst;
}

// The centroid exactly as b2PolygonShape::Set computes it: triangles fanned
// from the first vertex, measured from it to keep round-off small.
b2Vec2 Centroid(const b2Vec2* vs, int count) {
  b2Vec2 c(0.0f, 0.0f);
  float area = 0.0f;
  const b2Vec2 s = vs[0];
  const float inv3 = 1.0f / 3.0f;
  for (int i = 0; i < count; ++i) {
    b2Vec2 p1 = vs[0] - s;
    b2Vec2 p2 = vs[i] - s;
    b2Vec2 p3 = i + 1 < count ? vs[i + 1] - s : vs[0] - s;
    b2Vec2 e1 = p2 - p1;
    b2Vec2 e2 = p3 - p1;
    float a = 0.5f * b2Cross(e1, e2);
    area += a;
    c += a * inv3 * (p1 + p2 + p3);
  }
  return (1.0f / area) * c + s;
}

// What Box2D's hull makes of an axis-aligned rectangle (four welded corners in
// either turning order), without searching for it: the corners
// counter-clockwise from the rightmost, lowest one, with Box2D's normals and
// centroid. Its corners' differences are exact zeros or one non-zero value per
// axis, so the hull's own comparisons could choose nothing else. False for
// any other outline.
bool SetRectangle(b2PolygonShape& out, const b2Vec2* p) {
  if (!IsRectangle(p)) return false;
  int i0 = 0;  // Box2D's start: the largest x, ties to the lowest y
  for (int i = 1; i < 4; ++i)
    if (p[i].x > p[i0].x || (p[i].x == p[i0].x && p[i].y < p[i0].y)) i0 = i;
  const int step = b2Cross(p[1] - p[0], p[2] - p[1]) > 0 ? 1 : 3;
  out.m_count = 4;
  for (int i = 0; i < 4; ++i) out.m_vertices[i] = p[(i0 + i * step) % 4];
  for (int i = 0; i < 4; ++i) {
    b2Vec2 edge = out.m_vertices[(i + 1) % 4] - out.m_vertices[i];
    out.m_normals[i] = b2Cross(edge, 1.0f);
    out.m_normals[i].Normalize();
  }
  out.m_centroid = Centroid(out.m_vertices, 4);
  return true;
}

}  // namespace

bool SetPolygon(b2PolygonShape& out, const b2Vec2* pts, int count) {
  if (count == 4 && IsRectangle(pts)) {
    // No two corners of a rectangle are closer than its shorter side (the
    // differences along it are exact zeros): beyond the weld distance, the
    // welding keeps all four.
    const b2Vec2 a = pts[1] - pts[0], b = pts[2] - pts[1];
    if (!(std::min(a.LengthSquared(), b.LengthSquared()) < kWeld * kWeld) && HasArea(pts, 4)) {
      SetRectangle(out, pts);
      out.m_radius = 0;
      return true;
    }
  }
  b2Vec2 kept[b2_maxPolygonVertices];
  const int n = WeldUsable(pts, count, kept);
  if (n == 0) return false;
  if (n != 4 || !SetRectangle(out, kept)) out.Set(kept, n);
  // Exact outlines: queries and triggers see the shape as drawn, without
  // Box2D's skin (which only matters for stacking rigid bodies).
  out.m_radius = 0;
  return true;
}

bool SetPolygonByHull(b2PolygonShape& out, const b2Vec2* pts, int count) {
  b2Vec2 kept[b2_maxPolygonVertices];
  const int n = WeldUsable(pts, count, kept);
  if (n == 0) return false;
  out.Set(kept, n);
  out.m_radius = 0;
  return true;
}

PreparedGeometry2D PrepareGeometry(const Geometry2D& geometry) {
  PreparedGeometry2D out;
  if (const auto* box = std::get_if<BoxGeometry>(&geometry)) {
    RequireFinite(box->offset, "box offset");
    if (!(std::isfinite(box->size.x) && std::isfinite(box->size.y) && box->size.x > 0 && box->size.y > 0))
      throw std::invalid_argument("box size must be positive, got " + std::to_string(box->size.x) + " x " +
                                  std::to_string(box->size.y));
    if (!std::isfinite(box->angleDegrees)) throw std::invalid_argument("box angle is not a finite number");
    float c = std::cos(box->angleDegrees * kDegToRad), s = std::sin(box->angleDegrees * kDegToRad);
    float hx = box->size.x / 2, hy = box->size.y / 2;
    out.kind = PreparedGeometry2D::Kind::Box;
    const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 k = local[i];
      out.corners[std::size_t(i)] = Vec2{c * k.x - s * k.y, s * k.x + c * k.y} + box->offset;
    }
  } else if (const auto* circle = std::get_if<CircleGeometry>(&geometry)) {
    RequireFinite(circle->offset, "circle offset");
    if (!(std::isfinite(circle->radius) && circle->radius > 0))
      throw std::invalid_argument("circle radius must be positive, got " + std::to_string(circle->radius));
    out.kind = PreparedGeometry2D::Kind::Circle;
    out.center = circle->offset;
    out.radius = circle->radius;
  } else if (const auto* poly = std::get_if<PolygonGeometry>(&geometry)) {
    RequireFinite(poly->offset, "polygon offset");
    try {
      out.pieces = DecomposeConvex(poly->points, b2_maxPolygonVertices);
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument(std::string("unusable polygon: ") + e.what());
    }
    for (auto& piece : out.pieces)
      for (Vec2& p : piece) p += poly->offset;
  } else {
    const auto& chain = std::get<EdgeChainGeometry>(geometry);
    RequireFinite(chain.offset, "edge chain offset");
    std::vector<Vec2> pts;
    for (std::size_t i = 0; i < chain.points.size(); ++i) {
      if (!Finite(chain.points[i]))
        throw std::invalid_argument("edge chain point " + std::to_string(i) + " is not a finite number");
      Vec2 p = chain.points[i] + chain.offset;
      if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    }
    if (chain.closed && pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    std::size_t need = chain.closed ? 3 : 2;
    if (pts.size() < need)
      throw std::invalid_argument(std::string(chain.closed ? "a closed loop" : "an edge chain") + " needs at least " +
                                  std::to_string(need) + " distinct points, got " + std::to_string(pts.size()));
    out.kind = PreparedGeometry2D::Kind::Edges;
    out.closed = chain.closed;
    out.pieces.push_back(std::move(pts));
  }
  return out;
}

void BuildChildren(const PreparedGeometry2D& g, Vec2 scale, std::vector<ShapeChild2D>& children) {
  using Kind = PreparedGeometry2D::Kind;
  auto scaled = [&](Vec2 p) { return b2Vec2(p.x * scale.x, p.y * scale.y); };
  std::size_t count = g.kind == Kind::Polygons ? g.pieces.size()
                      : g.kind == Kind::Box || g.kind == Kind::Circle
                          ? 1
                          : g.pieces[0].size() - (g.closed ? 0 : 1);
  children.resize(count);
  // A mirroring scale turns the outline clockwise; reversed, it stays counter-clockwise.
  const bool mirrored = scale.x * scale.y < 0;
  auto polygon = [&](ShapeChild2D& child, const Vec2* piece, std::size_t n) {
    auto& poly = child.shape.emplace<b2PolygonShape>();
    if (n > std::size_t(b2_maxPolygonVertices)) {
      child.usable = false;
      return;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < n; ++i) pts[mirrored ? n - 1 - i : i] = scaled(piece[i]);
    child.usable = SetPolygon(poly, pts, int(n));
  };
  switch (g.kind) {
    case Kind::Box: polygon(children[0], g.corners.data(), g.corners.size()); break;
    case Kind::Polygons:
      for (std::size_t i = 0; i < count; ++i) polygon(children[i], g.pieces[i].data(), g.pieces[i].size());
      break;
    case Kind::Circle: {
      // A circle stays round: the larger scale axis sizes it.
      auto& circle = children[0].shape.emplace<b2CircleShape>();
      circle.m_p = scaled(g.center);
      circle.m_radius = g.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      children[0].usable = circle.m_radius > b2_linearSlop * 0.5f;
      break;
    }
    case Kind::Edges: {
      const auto& pts = g.pieces[0];
      for (std::size_t i = 0; i < count; ++i) {
        b2Vec2 a = scaled(pts[i]), b = scaled(pts[(i + 1) % pts.size()]);
        auto& edge = children[i].shape.emplace<b2EdgeShape>();
        edge.SetTwoSided(a, b);
        edge.m_radius = 0;
        children[i].usable = b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop * 0.25f;
      }
      break;
    }
  }
}

void PlaceChild(ShapeChild2D& child, const b2Transform& xf) {
  const auto* poly = std::get_if<b2PolygonShape>(&child.shape);
  if (!poly) {
    child.Get().ComputeAABB(&child.aabb, xf, 0);
    child.fillsBounds = false;
    return;
  }
  // Box2D's own bounds of a polygon, from corners placed once for both answers.
  const int n = poly->m_count;
  b2Vec2 v[b2_maxPolygonVertices];
  v[0] = b2Mul(xf, poly->m_vertices[0]);  // a polygon has at least three corners
  for (int i = 1; i < n; ++i) v[i] = b2Mul(xf, poly->m_vertices[i]);
  b2Vec2 lower = v[0], upper = v[0];
  for (int i = 1; i < n; ++i) {
    lower = b2Min(lower, v[i]);
    upper = b2Max(upper, v[i]);
  }
  const b2Vec2 r(poly->m_radius, poly->m_radius);
  child.aabb.lowerBound = lower - r;
  child.aabb.upperBound = upper + r;
  const b2AABB& box = child.aabb;
  bool fills = n == 4 && poly->m_radius == 0;
  for (int i = 0; i < n && fills; ++i)
    fills = (v[i].x == box.lowerBound.x || v[i].x == box.upperBound.x) &&
            (v[i].y == box.lowerBound.y || v[i].y == box.upperBound.y);
  child.fillsBounds = fills;
}

bool BoundsOverlap(const b2AABB& a, const b2AABB& b) {
  const float dx = std::max({0.f, a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x});
  const float dy = std::max({0.f, a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y});
  const float tolerance = 10.0f * b2_epsilon;
  return dx * dx + dy * dy < tolerance * tolerance;
}

}  // namespace tr
