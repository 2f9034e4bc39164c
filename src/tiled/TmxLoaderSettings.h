#pragma once
// The level's knobs for collider generation. The enum values match the numbers a
// scene stores for them (and Clipper's own JoinType and EndType).
#include <string>

namespace tr::tiled {

enum class ClipperJoinType { Square = 0, Round = 1, Miter = 2 };
enum class ClipperEndType { ClosedPolygon = 0, ClosedLine = 1, OpenButt = 2, OpenSquare = 3, OpenRound = 4 };

struct TmxLoaderSettings {
  int tileObjectEllipsePrecision = 16;       // segments of an ellipse collider (at least 3 are used)
  bool simpleTileObjectCalculation = false;  // tile objects: the object's rectangle instead of the tile's own shapes
  // Polygon offsetting, applied to every collider when clipperDeltaOffset is not 0.
  // Distances are in map pixels: a positive delta grows shapes, a negative one shrinks them.
  double clipperArcTolerance = 0.25;
  double clipperMiterLimit = 2.0;
  ClipperJoinType clipperJoinType = ClipperJoinType::Round;
  ClipperEndType clipperEndType = ClipperEndType::ClosedPolygon;
  float clipperDeltaOffset = 0;
  // The collision layer of the generated colliders, by name in the engine's layer table
  // (empty or unknown: they stay on layer 0).
  std::string colliderLayer;
};

}  // namespace tr::tiled
