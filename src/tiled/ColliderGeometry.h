#pragma once
// Collider outlines of map objects as plain data in world units (one tile of 32 map
// pixels is one unit; map y grows down, world y up). The engine glue turns them into
// physics shapes; nothing here knows the physics world.
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "tiled/TmxDocument.h"
#include "tiled/TmxLoaderSettings.h"

namespace tr::tiled {

constexpr float kPixelsPerUnit = 32;

// Farthest a collider point may lie from the map's origin, in map pixels: 2^24, the last
// whole pixel a float holds, half a million tiles past any level. Clipper's integer grid and
// the physics stay far inside their range with it.
constexpr float kMaxColliderCoordinate = 16777216.0f;

struct ColliderShape {
  bool closed = true;        // polygon (counter-clockwise in world space) or open chain
  std::vector<Vec2> points;  // world units; concave polygons are kept as they are
};

struct ObjectColliders {
  const TmxObject* object = nullptr;
  std::vector<ColliderShape> shapes;  // empty for "NoCollider", points, text and zero-size shapes
};

// Map pixels to world units.
inline Vec2 ToWorld(Vec2 mapPixels) { return {mapPixels.x / kPixelsPerUnit, -mapPixels.y / kPixelsPerUnit}; }

// Outlines of one object of a layer whose total offset (its own plus its groups') is `layerOffset`.
// Throws TmxError naming the object and its line when an outline reaches farther than
// kMaxColliderCoordinate (or to no number at all) once placed, rotated and scaled.
std::vector<ColliderShape> BuildColliderShapes(const TmxObject& object, const TmxDocument& map, Vec2 layerOffset,
                                               const TmxLoaderSettings& settings);

// Every object of an object layer, in file order (throws as BuildColliderShapes).
std::vector<ObjectColliders> BuildLayerColliders(const TmxDocument& map, const FlatLayer& layer,
                                                 const TmxLoaderSettings& settings);

}  // namespace tr::tiled
