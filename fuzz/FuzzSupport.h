#pragma once
// What both fuzz targets share: the folder a fuzzed map may read its tilesets from.
#include <filesystem>

namespace tr::fuzz {

// The project's source tree (set by the build); TILERUN_SOURCE_DIR overrides it at run time.
std::filesystem::path SourceDir();

// A fresh temporary folder holding the small tileset images and the external .tsx of
// tests/fixtures/maps (tiles.png, keyed.png, sub/tiles.tsx) and, under the names the
// game's levels use (Tileset_1.png ...), the same small picture. Made once per process.
const std::filesystem::path& TilesetFolder();

}  // namespace tr::fuzz
