#pragma once
// The resource root of a map file given on the command line: the folder its tilesets,
// templates and images may be read from (ResourceFolder refuses everything outside it).
// A map of a Tiled project may use files in sibling folders of the project
// (maps/level.tmx with ../tilesets/ground.tsx), so the root is the project's folder.
#include <filesystem>

namespace tr::tiled {

// `given` (--root DIR) when not empty; else the nearest folder above the map that holds a
// Tiled project file (*.tiled-project); else the current directory when the map lies
// under it; else the map's own folder. Returns an absolute path.
std::filesystem::path FindProjectRoot(const std::filesystem::path& mapFile, const std::filesystem::path& given = {});

}  // namespace tr::tiled
