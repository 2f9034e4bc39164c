#include "game/level/ShippedLevels.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Resources.h"

namespace tr::game {

std::string ShippedLevels::MapPath(int n) { return "Resources/Level" + std::to_string(n) + ".tmx"; }

int ShippedLevels::Count(const Resources& resources) {
  // Without an asset folder a relative path would be looked up wherever the game runs.
  if (resources.assetFolder().empty()) return 0;
  int n = 0;
  for (;;) {
    const auto path = resources.Resolve(MapPath(n + 1));
    std::error_code ec;
    // A folder or anything else that is not a readable file is no map.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return n;
    ++n;
  }
}

}  // namespace tr::game
