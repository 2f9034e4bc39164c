/*
 * Picks the resource root by trying sources in turn, the first that fits winning, and compares
 * canonical paths so that links and ".." do not mislead the walk upwards.
 */
#include "tiled/ProjectRoot.h"

namespace tr::tiled {

namespace fs = std::filesystem;

namespace {
// A folder that cannot be listed counts as holding none.
bool HoldsProjectFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".tiled-project" && it->is_regular_file(ec)) return true;
  return false;
}

// Compares names only: /p/a.tmx against /q gives ../p/a.tmx, so it is not under.
bool Under(const fs::path& path, const fs::path& folder) {
  fs::path rel = path.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

fs::path FindProjectRoot(const fs::path& mapFile, const fs::path& given) {
  std::error_code ec;
  if (!given.empty()) return fs::weakly_canonical(fs::absolute(given, ec), ec);
  fs::path map = fs::weakly_canonical(fs::absolute(mapFile, ec), ec);
  fs::path own = map.parent_path();
  for (fs::path dir = own; !dir.empty(); dir = dir.parent_path()) {
    if (HoldsProjectFile(dir)) return dir;
    // The file system root is its own parent; without this the loop would not end.
    if (dir == dir.parent_path()) break;
  }
  fs::path here = fs::weakly_canonical(fs::current_path(ec), ec);
  if (!ec && Under(map, here)) return here;
  return own;
}

}  // namespace tr::tiled
