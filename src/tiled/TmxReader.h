#pragma once
// Reads a TMX map (and the external .tsx tilesets it names) into a TmxDocument.
// Everything it cannot read is a TmxError naming the element and line; it never
// returns a half-read map.
#include <filesystem>
#include <string>
#include <string_view>

#include "tiled/ResourceFolder.h"
#include "tiled/TmxDocument.h"

namespace tr::tiled {

// Largest tile layer (or bounding box of an infinite layer's chunks) the loader
// allocates: 16M cells, 64 MB of gids. Guards against maps that claim huge sizes.
constexpr long long kMaxLayerCells = 1ll << 24;

// `text` is the map; `fileName` names it in messages (and, by the path from it, the files it
// refers to). Tileset, template and image references resolve against `mapFolder` (the map
// file's own folder; empty: the resource folder's root) and must stay inside the resource
// folder.
TmxDocument ReadTmx(std::string_view text, const ResourceFolder& resources, const std::string& fileName,
                    const std::filesystem::path& mapFolder = {});
// The same for a text the reader may keep: it is parsed where it lies instead of copied.
TmxDocument ReadTmx(std::string&& text, const ResourceFolder& resources, const std::string& fileName,
                    const std::filesystem::path& mapFolder = {});

}  // namespace tr::tiled
