#include "game/level/Footing.h"

namespace tr::game {

namespace {

// Even-odd rule: the outline need not be convex.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

// Whether an edge of the outline crosses the vertical line at x between y0 and y1 (y0 < y1).
bool Crosses(const tiled::ColliderShape& s, float x, float y0, float y1) {
  const size_t n = s.points.size();
  const size_t edges = s.closed ? n : n - 1;
  for (size_t i = 0; i < edges; ++i) {
    const Vec2 &a = s.points[i], &b = s.points[(i + 1) % n];
    if ((a.x <= x) == (b.x <= x)) continue;
    float y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
    if (y >= y0 && y <= y1) return true;
  }
  return false;
}

}  // namespace

Footing FootingAt(const std::vector<tiled::ObjectColliders>& terrain, Vec3 feet) {
  const float x = feet.x + 0.5f;
  bool ground = false;
  for (const tiled::ObjectColliders& o : terrain)
    for (const tiled::ColliderShape& s : o.shapes) {
      if (s.points.size() < 2) continue;
      if (s.closed && Inside(s.points, {x, feet.y + 0.5f})) return Footing::InsideGround;
      ground = ground || (s.closed && Inside(s.points, {x, feet.y - 0.1f})) || Crosses(s, x, feet.y - 0.5f, feet.y + 0.25f);
    }
  return ground ? Footing::OnGround : Footing::InTheAir;
}

}  // namespace tr::game
