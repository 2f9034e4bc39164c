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

// Box2D silently replaces a polygon it cannot use by a unit box, so check
// first, the way it welds vertices, that at least a triangle with area is left.
bool SetPolygon(b2PolygonShape& out, const std::vector<b2Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
  const float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> kept;
  for (const b2Vec2& p : pts) {
    bool unique = std::none_of(kept.begin(), kept.end(),
                               [&](const b2Vec2& k) { return b2DistanceSquared(k, p) < weld * weld; });
    if (unique) kept.push_back(p);
  }
  if (kept.size() < 3) return false;
  float area2 = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) area2 += b2Cross(kept[i], kept[(i + 1) % kept.size()]);
  if (std::fabs(area2) <= 4 * b2_epsilon) return false;
  out.Set(kept.data(), int32(kept.size()));
  // Exact outlines: queries and triggers see the shape as drawn, without
  // Box2D's skin (which only matters for stacking rigid bodies).
  out.m_radius = 0;
  return true;
}

}  // namespace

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
    std::vector<Vec2> corners;
    for (Vec2 k : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
      corners.push_back(Vec2{c * k.x - s * k.y, s * k.x + c * k.y} + box->offset);
    out.pieces.push_back(std::move(corners));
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
  auto scaled = [&](Vec2 p) { return b2Vec2(p.x * scale.x, p.y * scale.y); };
  std::size_t count = g.kind == PreparedGeometry2D::Kind::Polygons ? g.pieces.size()
                      : g.kind == PreparedGeometry2D::Kind::Circle
                          ? 1
                          : g.pieces[0].size() - (g.closed ? 0 : 1);
  children.resize(count);
  switch (g.kind) {
    case PreparedGeometry2D::Kind::Polygons: {
      const bool mirrored = scale.x * scale.y < 0;
      for (std::size_t i = 0; i < count; ++i) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : g.pieces[i]) pts.push_back(scaled(p));
        if (mirrored) std::reverse(pts.begin(), pts.end());
        b2PolygonShape poly;
        children[i].usable = SetPolygon(poly, pts);
        children[i].shape = poly;
      }
      break;
    }
    case PreparedGeometry2D::Kind::Circle: {
      // A circle stays round: the larger scale axis sizes it.
      b2CircleShape circle;
      circle.m_p = scaled(g.center);
      circle.m_radius = g.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      children[0].usable = circle.m_radius > b2_linearSlop * 0.5f;
      children[0].shape = circle;
      break;
    }
    case PreparedGeometry2D::Kind::Edges: {
      const auto& pts = g.pieces[0];
      for (std::size_t i = 0; i < count; ++i) {
        b2Vec2 a = scaled(pts[i]), b = scaled(pts[(i + 1) % pts.size()]);
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        edge.m_radius = 0;
        children[i].usable = b2DistanceSquared(a, b) > b2_linearSlop * b2_linearSlop * 0.25f;
        children[i].shape = edge;
      }
      break;
    }
  }
}

bool FillsBounds(const ShapeChild2D& child, const b2Transform& xf) {
  const auto* poly = std::get_if<b2PolygonShape>(&child.shape);
  if (!poly || poly->m_count != 4 || poly->m_radius != 0) return false;
  const b2AABB& box = child.aabb;
  for (int i = 0; i < 4; ++i) {
    const b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
    if ((p.x != box.lowerBound.x && p.x != box.upperBound.x) || (p.y != box.lowerBound.y && p.y != box.upperBound.y))
      return false;
  }
  return true;
}

bool BoundsOverlap(const b2AABB& a, const b2AABB& b) {
  const float dx = std::max({0.f, a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x});
  const float dy = std::max({0.f, a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y});
  const float tolerance = 10.0f * b2_epsilon;
  return dx * dx + dy * dy < tolerance * tolerance;
}

}  // namespace tr
