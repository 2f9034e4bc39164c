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
std::vector<ColliderShape> BuildColliderShapes(const TmxObject& object, const TmxDocument& map, Vec2 layerOffset,
                                               const TmxLoaderSettings& settings);

// Every object of an object layer, in file order.
std::vector<ObjectColliders> BuildLayerColliders(const TmxDocument& map, const FlatLayer& layer,
                                                 const TmxLoaderSettings& settings);

}  // namespace tr::tiled
