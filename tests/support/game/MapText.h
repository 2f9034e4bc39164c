#pragma once
// Small map texts for the game's tests, written as Tiled writes them.
#include <string>
#include <utility>
#include <vector>

namespace tr::game::testing {

// A map of 10 x 10 tiles with one embedded tileset (image `image`), one tile layer whose
// bottom row holds four tiles, and `body` (object groups) after them.
std::string MapText(const std::string& body, const std::string& image = "Tileset_1.png");

// A map `width` tiles wide and 20 high with a flat floor whose surface is at world
// y = -17 (as in the shipped levels) from x = 0 to `width`, plus the object groups given.
std::string FloorMap(const std::string& groups, int width = 300);
// Map pixels of the floor's surface: an object standing on it has y = kFloorY.
inline constexpr int kFloorY = 17 * 32;

// An object group named `name` holding `objects`.
std::string Group(const std::string& name, const std::string& objects);
// A 32 x 32 object at map pixels (x, y), with properties given as name/value pairs.
std::string Obj(int x, int y, std::vector<std::pair<std::string, std::string>> props = {}, int id = 1);
// A point object at map pixels, with a "kind" property when `kind` is given.
std::string Point(int x, int y, const std::string& kind = "");

}  // namespace tr::game::testing
