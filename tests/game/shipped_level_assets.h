#pragma once
// The real asset folder as a build shipping `levels` map levels has it: a throw-away
// folder of links to everything in assets/, whose Resources/Level1.tmx ... LevelN.tmx
// link to the real maps (to Level1's for numbers without one). Removed afterwards.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tr::game::testing {

class ShippedLevelAssets {
 public:
  explicit ShippedLevelAssets(int levels) {
    namespace fs = std::filesystem;
    const fs::path real = fs::path(TILERUN_SOURCE_DIR) / "assets";
    root_ = fs::temp_directory_path() / ("tilerun-levels-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "Resources");
    for (const fs::directory_entry& e : fs::directory_iterator(real))
      if (e.path().filename() != "Resources") fs::create_symlink(e.path(), root_ / e.path().filename());
    for (const fs::directory_entry& e : fs::directory_iterator(real / "Resources"))
      if (!IsLevelMap(e.path().filename().string()))
        fs::create_symlink(e.path(), root_ / "Resources" / e.path().filename());
    for (int n = 1; n <= levels; ++n) {
      const std::string name = "Level" + std::to_string(n) + ".tmx";
      fs::path map = real / "Resources" / name;
      if (!fs::exists(map)) map = real / "Resources" / "Level1.tmx";
      fs::create_symlink(map, root_ / "Resources" / name);
    }
  }
  ~ShippedLevelAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);  // removes the links, not what they point at
  }
  ShippedLevelAssets(const ShippedLevelAssets&) = delete;
  ShippedLevelAssets& operator=(const ShippedLevelAssets&) = delete;

  const std::filesystem::path& path() const { return root_; }

 private:
  static bool IsLevelMap(const std::string& name) {
    return name.rfind("Level", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmx") == 0;
  }

  std::filesystem::path root_;
};

}  // namespace tr::game::testing
