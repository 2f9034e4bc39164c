#include "tiled/PolygonOffset.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace tr::tiled {

namespace {
// Clipper works on integers: 1/1024 of a map pixel keeps sub-pixel shapes exact enough.
constexpr double kScale = 1024.0;
}  // namespace

std::vector<std::vector<Vec2>> OffsetOutline(const OffsetPath& path, const TmxLoaderSettings& s) {
  ClipperLib::Path in;
  for (Vec2 p : path.points)
    in.push_back({static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                  static_cast<ClipperLib::cInt>(std::llround(p.y * kScale))});
  ClipperLib::EndType end = static_cast<ClipperLib::EndType>(s.clipperEndType);
  if (path.closed) end = ClipperLib::etClosedPolygon;
  ClipperLib::ClipperOffset offset(s.clipperMiterLimit, std::max(s.clipperArcTolerance, 0.001) * kScale);
  offset.AddPath(in, static_cast<ClipperLib::JoinType>(s.clipperJoinType), end);
  ClipperLib::Paths out;
  offset.Execute(out, s.clipperDeltaOffset * kScale);
  std::vector<std::vector<Vec2>> result;
  for (const ClipperLib::Path& p : out) {
    // Holes only arise from a polyline offset as a closed line (a ring); a trigger
    // volume cannot have one, so the ring is kept filled by its outer outline.
    if (!ClipperLib::Orientation(p)) continue;
    std::vector<Vec2> poly;
    for (const ClipperLib::IntPoint& q : p)
      poly.push_back({static_cast<float>(q.X / kScale), static_cast<float>(q.Y / kScale)});
    if (poly.size() >= 3) result.push_back(std::move(poly));
  }
  return result;
}

}  // namespace tr::tiled
