#pragma once
// Grows or shrinks outlines with Clipper's offsetting, by the loader settings.
#include <vector>

#include "engine/math/Vec.h"
#include "tiled/TmxLoaderSettings.h"

namespace tr::tiled {

struct OffsetPath {
  bool closed = true;
  std::vector<Vec2> points;  // map pixels
};

// Offsets one path by settings.clipperDeltaOffset (map pixels). Closed paths are always
// offset as polygons; the end type applies to open paths (polylines). Offsetting yields
// closed polygons without holes; a shape shrunk away yields none.
std::vector<std::vector<Vec2>> OffsetOutline(const OffsetPath& path, const TmxLoaderSettings& settings);

}  // namespace tr::tiled
