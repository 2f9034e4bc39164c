#pragma once
// Whether something that stands with its feet on a point (the player start, a checkpoint,
// the finish) has ground under it, is in the air, or is buried in the ground, judged
// against the terrain's collider outlines. The map checker warns about the last two: a
// finish in the air or a start inside a wall makes a level unwinnable or odd.
#include <vector>

#include "engine/math/Vec.h"
#include "tiled/ColliderGeometry.h"

namespace tr::game {

enum class Footing { OnGround, InTheAir, InsideGround };

// `feet` is the object's point in world units (the bottom-left corner of the cell it
// stands in); the test looks at the middle of that cell: half a unit above the feet must be
// free, and there must be ground from a quarter unit above to half a unit below them.
Footing FootingAt(const std::vector<tiled::ObjectColliders>& terrain, Vec3 feet);

}  // namespace tr::game
