#pragma once
// How many map levels ship with the game: assets/Resources/Level1.tmx, Level2.tmx, ...
// counted from 1 up to the first number without a map. The level panel and the
// level-clear panel ask it so that no menu leads into a level that has no map; a new
// level needs nothing but its map, numbered next.
#include <string>

namespace tr {
class Resources;
}

namespace tr::game {

class ShippedLevels {
 public:
  // The map of level n, relative to the asset folder ("Resources/Level7.tmx").
  static std::string MapPath(int n);
  // Looks at the files each time it is asked: callers keep the answer for their scene.
  static int Count(const Resources& resources);
};

}  // namespace tr::game
