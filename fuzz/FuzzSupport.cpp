/*
 * Prepares the folder that fuzzed maps resolve their tilesets in, filled on first use with small
 * fixtures copied from the source tree.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tr::fuzz {

namespace fs = std::filesystem;

fs::path SourceDir() {
  if (const char* env = std::getenv("TILERUN_SOURCE_DIR")) return env;
  return TILERUN_SOURCE_DIR;
}

const fs::path& TilesetFolder() {
  static const fs::path folder = [] {
    // The process id keeps fuzzers running side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("tilerun-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    fs::path maps = SourceDir() / "tests/fixtures/maps";
    auto copy = [](const fs::path& from, const fs::path& to) {
      // A folder left under a reused process id may already hold these files; without overwriting,
      // the copy would throw.
      fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    };
    copy(maps / "tiles.png", dir / "tiles.png");
    copy(maps / "keyed.png", dir / "keyed.png");
    copy(maps / "sub/tiles.tsx", dir / "sub/tiles.tsx");
    // The levels name their tileset image; the reader only checks it exists in the folder.
    for (int i : {1, 2, 3, 5}) copy(maps / "tiles.png", dir / ("Tileset_" + std::to_string(i) + ".png"));
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(TilesetFolder(), ec);
    });
    return dir;
  }();
  return folder;
}

}  // namespace tr::fuzz
