#pragma once
// The terrain colliders of a named object layer: trigger colliders on the "Platforms"
// layer, one scene object per map object (named after it) under one object bearing the
// layer's name, itself a child of `parent`. Returns the number of colliders built; a
// missing layer builds nothing and the map loader warns.
#include <string>

namespace tr {
class GameObject;
}
namespace tr::tiled {
class TmxMap;
}

namespace tr::game {

int BuildTerrainColliders(const tiled::TmxMap& map, const std::string& layerName, GameObject& parent);

}  // namespace tr::game
