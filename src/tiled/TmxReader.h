#pragma once
// Reads a TMX map (and the external .tsx tilesets it names) into a TmxDocument.
// Everything it cannot read is a TmxError naming the element and line; it never
// returns a half-read map.
#include <string>
#include <string_view>

#include "tiled/ResourceFolder.h"
#include "tiled/TmxDocument.h"

namespace tr::tiled {

// Largest tile layer (or bounding box of an infinite layer's chunks) the loader
// allocates: 16M cells, 64 MB of gids. Guards against maps that claim huge sizes.
constexpr long long kMaxLayerCells = 1ll << 24;

// `text` is the map; `fileName` names it in messages. Tileset and image references
// resolve against the resource folder's root (the map's own folder) and must stay inside it.
TmxDocument ReadTmx(std::string_view text, const ResourceFolder& resources, const std::string& fileName);

}  // namespace tr::tiled
