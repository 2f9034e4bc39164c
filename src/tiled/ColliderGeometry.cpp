/*
 * Turns map objects into collider outlines. LocalOutlines describes a shape relative to its
 * object's own (x, y), and for a tile object TileOutlines calls it again for each collision part
 * of the tile. BuildColliderShapes then rotates and places the points, checks their range, offsets
 * the outline if the settings ask for it, and converts it with ToWorld. Everything before that
 * conversion is in map pixels with y growing downwards.
 */
#include "tiled/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tiled/PolygonOffset.h"
#include "tiled/TmxError.h"

namespace tr::tiled {

namespace {

struct Outline {
  bool closed = true;
  std::vector<Vec2> points;  // map pixels
};

Vec2 Rotate(Vec2 p, float degrees) {
  if (degrees == 0) return p;
  double r = degrees * std::numbers::pi / 180.0;
  double c = std::cos(r), s = std::sin(r);
  // Clockwise on screen: map y grows downwards.
  return {static_cast<float>(p.x * c - p.y * s), static_cast<float>(p.x * s + p.y * c)};
}

// Shoelace sum, with the last point joined to the first. Its sign tells the winding: Box(0, 0, 2,
// 1) gives +2, and the same points reversed give -2. No points give 0.
double SignedArea(const std::vector<Vec2>& pts) {
  double a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    const Vec2& p = pts[i];
    const Vec2& q = pts[(i + 1) % n];
    a += double(p.x) * q.y - double(q.x) * p.y;
  }
  return a / 2;
}

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Outlines of an object relative to its own (x, y), before its rotation.
void LocalOutlines(const TmxObject& o, const TmxDocument& map, const TmxLoaderSettings& s, std::vector<Outline>& out);

void TileOutlines(const TmxObject& o, const TmxDocument& map, const TmxLoaderSettings& s, std::vector<Outline>& out) {
  const TmxTileset* ts = map.TilesetForGid(o.gid);
  // The flip flags share the gid with the tile number and must be masked off first: a masked gid
  // of 12 with firstGid 10 is tile 2.
  const int id = ts ? int((o.gid & kGidMask) - ts->firstGid) : 0;
  // The tile's own size: the tileset's, or in an image collection its picture's.
  float tileW = 1, tileH = 1;
  if (ts) {
    TileImage image = ts->ImageOf(id);
    tileW = float(ts->IsCollection() && image.image ? image.width : ts->tileWidth);
    tileH = float(ts->IsCollection() && image.image ? image.height : ts->tileHeight);
  }
  float w = o.width, h = o.height;
  // Only an object with both sizes 0 takes the tile's size; with just one of them 0 it gets no
  // outline.
  if (ts && w == 0 && h == 0) {
    w = tileW;
    h = tileH;
  }
  if (w <= 0 || h <= 0) return;
  // A tile object stands on its (x, y): its rectangle reaches up from there.
  const TmxTile* tile = ts ? ts->FindTile(id) : nullptr;
  if (s.simpleTileObjectCalculation || !tile || tile->collision.empty()) {
    out.push_back({true, Box(0, -h, w, 0)});
    return;
  }
  float sx = w / tileW, sy = h / tileH;
  bool flipX = o.gid & kFlipHorizontal, flipY = o.gid & kFlipVertical;
  for (const TmxObject& part : tile->collision) {
    if (part.type == "NoCollider") continue;
    std::vector<Outline> parts;
    LocalOutlines(part, map, s, parts);
    for (Outline& p : parts) {
      for (Vec2& v : p.points) {
        // The order matters: turn the part about its own origin, move it into the tile, mirror
        // within the tile, then scale and lift by h. With a 16 px tile drawn at 32 and flipped in
        // x, (4, 16) becomes (12, 16) and then (24, 0), on the object's bottom edge.
        Vec2 t = Rotate(v, part.rotation) + Vec2{part.x, part.y};  // tile pixels
        if (flipX) t.x = tileW - t.x;
        if (flipY) t.y = tileH - t.y;
        v = {t.x * sx, t.y * sy - h};
      }
      out.push_back(std::move(p));
    }
  }
}

void LocalOutlines(const TmxObject& o, const TmxDocument& map, const TmxLoaderSettings& s, std::vector<Outline>& out) {
  switch (o.shape) {
    case ObjectShape::Rectangle:
      if (o.width > 0 && o.height > 0) out.push_back({true, Box(0, 0, o.width, o.height)});
      break;
    case ObjectShape::Ellipse: {
      if (o.width <= 0 || o.height <= 0) break;
      // Three corners are the fewest that enclose an area, so a lower setting is raised to 3.
      int n = std::max(3, s.tileObjectEllipsePrecision);
      Outline e;
      float rx = o.width / 2, ry = o.height / 2;
      for (int i = 0; i < n; ++i) {
        double a = 2 * std::numbers::pi * i / n;
        // The object's (x, y) is the corner of the ellipse's bounding box, so the centre is at
        // (rx, ry): 10 by 6 starts at (10, 3).
        e.points.push_back({static_cast<float>(rx + rx * std::cos(a)), static_cast<float>(ry + ry * std::sin(a))});
      }
      out.push_back(std::move(e));
      break;
    }
    case ObjectShape::Polygon:
      // Fewer than three points, or points all on one line, enclose nothing and are dropped.
      if (std::abs(SignedArea(o.points)) > 1e-6) out.push_back({true, o.points});
      break;
    case ObjectShape::Polyline: out.push_back({false, o.points}); break;
    case ObjectShape::Tile: TileOutlines(o, map, s, out); break;
    case ObjectShape::Point:
    case ObjectShape::Text: break;  // no area to collide with
  }
}

}  // namespace

std::vector<ColliderShape> BuildColliderShapes(const TmxObject& object, const TmxDocument& map, Vec2 layerOffset,
                                               const TmxLoaderSettings& settings) {
  std::vector<ColliderShape> shapes;
  if (object.type == "NoCollider") return shapes;
  std::vector<Outline> outlines;
  LocalOutlines(object, map, settings, outlines);
  Vec2 origin = Vec2{object.x, object.y} + layerOffset;
  for (Outline& o : outlines) {
    for (Vec2& p : o.points) {
      // The object turns about its own (x, y); the layer offset is added afterwards and is not
      // rotated.
      p = Rotate(p, object.rotation) + origin;
      // Written this way round, NaN fails it too.
      if (!(std::abs(p.x) <= kMaxColliderCoordinate && std::abs(p.y) <= kMaxColliderCoordinate))
        throw TmxError(map.file, "object name=\"" + object.name + "\"", object.line,
                       "its collider reaches (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                           "), farther than the " + std::to_string(static_cast<long>(kMaxColliderCoordinate)) +
                           " map pixels from the origin a collider may lie");
    }
    std::vector<Outline> placed;
    if (settings.clipperDeltaOffset != 0) {
      // Offsetting yields closed polygons even from an open polyline, and each one becomes a shape
      // of its own.
      for (auto& poly : OffsetOutline({o.closed, o.points}, settings)) placed.push_back({true, std::move(poly)});
    } else {
      placed.push_back(std::move(o));
    }
    for (Outline& p : placed) {
      ColliderShape shape;
      shape.closed = p.closed;
      for (Vec2 v : p.points) shape.points.push_back(ToWorld(v));
      // Measured after ToWorld and any mirroring, since both can change the winding. Closed shapes
      // thus leave with a non-negative area, while open ones keep their drawn direction.
      if (shape.closed && SignedArea(shape.points) < 0) std::reverse(shape.points.begin(), shape.points.end());
      shapes.push_back(std::move(shape));
    }
  }
  return shapes;
}

std::vector<ObjectColliders> BuildLayerColliders(const TmxDocument& map, const FlatLayer& layer,
                                                 const TmxLoaderSettings& settings) {
  std::vector<ObjectColliders> out;
  if (!layer.layer) return out;
  // Objects without shapes still get an entry. Each entry points at the layer's own TmxObject, so
  // the layer's objects must outlive the result.
  for (const TmxObject& o : layer.layer->objects)
    out.push_back({&o, BuildColliderShapes(o, map, {layer.offsetX, layer.offsetY}, settings)});
  return out;
}

}  // namespace tr::tiled
