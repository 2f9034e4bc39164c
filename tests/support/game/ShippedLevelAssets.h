#pragma once
// The source tree's asset folder as a build shipping `levels` map levels has it: a
// throw-away folder of links to everything in assets/, whose Resources/Level1.tmx ...
// LevelN.tmx link to the real maps (to Level1's for numbers without one). Removed
// afterwards (the links, not what they point at).
#include <filesystem>

#include "support/common/TempFolder.h"

namespace tr::game::testing {

class ShippedLevelAssets {
 public:
  explicit ShippedLevelAssets(int levels);

  const std::filesystem::path& path() const { return root_.path(); }

 private:
  tr::test::TempFolder root_{"levels"};
};

}  // namespace tr::game::testing
