/*
 * Mirrors the source assets as symbolic links, leaving out the real level maps and then adding
 * exactly as many numbered ones as asked for.
 */
#include "support/game/ShippedLevelAssets.h"

#include <string>

#include "support/common/TestPaths.h"

namespace tr::game::testing {

namespace {
bool IsLevelMap(const std::string& name) {
  // The size test keeps the subtraction from wrapping on short names. "Level12.tmx" matches;
  // "Level1.json" does not and is linked like any other file.
  return name.rfind("Level", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmx") == 0;
}
}  // namespace

ShippedLevelAssets::ShippedLevelAssets(int levels) {
  namespace fs = std::filesystem;
  const fs::path real = tr::test::SourceAssets();
  const fs::path& root = root_.path();
  // This has to be a folder of its own: through a link to the real one, the level links below
  // would be created in the source tree.
  fs::create_directories(root / "Resources");
  for (const fs::directory_entry& e : fs::directory_iterator(real))
    if (e.path().filename() != "Resources") fs::create_symlink(e.path(), root / e.path().filename());
  for (const fs::directory_entry& e : fs::directory_iterator(real / "Resources"))
    if (!IsLevelMap(e.path().filename().string())) fs::create_symlink(e.path(), root / "Resources" / e.path().filename());
  for (int n = 1; n <= levels; ++n) {
    const std::string name = "Level" + std::to_string(n) + ".tmx";
    fs::path map = real / "Resources" / name;
    if (!fs::exists(map)) map = real / "Resources" / "Level1.tmx";
    fs::create_symlink(map, root / "Resources" / name);
  }
}

}  // namespace tr::game::testing
