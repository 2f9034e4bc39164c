#pragma once
// The map checker behind `tilerun check-map`: builds a map file in a headless "Game" scene
// exactly as a level start does (with "CurrentLevel" = level in a throw-away in-memory
// store) and reports what was built and what a level designer should fix.
#include <filesystem>
#include <iosfwd>

namespace tr::game {

struct MapCheckRequest {
  std::filesystem::path mapFile;      // its tilesets are read inside its resource root only
  std::filesystem::path root;         // that root; empty: tiled::FindProjectRoot's choice
  int level = 1;                      // decides the skeleton's look
  std::filesystem::path assetFolder;  // the game's scenes and templates
  bool json = false;
  // Also time each phase of the level start and its first frame (the report gains them).
  bool timings = false;
};

// Exit status: 0 when the map built and the spawn pass ran to the end, 1 otherwise, 2 when
// the file (or the game's level scene) cannot be opened. The report goes to `out`, a file
// error to `err`.
int CheckMap(const MapCheckRequest& request, std::ostream& out, std::ostream& err);

}  // namespace tr::game
