// The count of shipped map levels: Level1.tmx, Level2.tmx, ... in the asset folder's
// Resources, from 1 up to the first number without a map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/level/ShippedLevels.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

using tr::test::SourceAssets;
using tr::test::TempFolder;

TEST(ShippedLevels, MapPathNamesTheLevelsResource) {
  // The number goes in without padding, and the path is relative to the asset folder.
  EXPECT_EQ(ShippedLevels::MapPath(1), "Resources/Level1.tmx");
  EXPECT_EQ(ShippedLevels::MapPath(12), "Resources/Level12.tmx");
}

// Counting stops at the first gap: Level1, Level2 and Level4 give 2, and a folder without Level1
// gives 0 however many follow. The row of eleven files shows that the numbers are followed past
// one digit.
TEST(ShippedLevels, CountsConsecutiveMapsFromLevelOne) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // inside the asset folder
    int count;
  };
  const Case cases[] = {
      {"none", {}, 0},
      {"one", {"Resources/Level1.tmx"}, 1},
      {"three", {"Resources/Level1.tmx", "Resources/Level2.tmx", "Resources/Level3.tmx"}, 3},
      {"a gap stops the count", {"Resources/Level1.tmx", "Resources/Level2.tmx", "Resources/Level4.tmx"}, 2},
      {"no level 1", {"Resources/Level2.tmx", "Resources/Level3.tmx"}, 0},
      {"only maps count", {"Resources/Level1.tmx", "Resources/Level2.txt", "Resources/Level3.tmx"}, 1},
      {"not outside Resources", {"Level1.tmx", "Resources/Maps/Level1.tmx"}, 0},
      {"past nine", {"Resources/Level1.tmx", "Resources/Level2.tmx", "Resources/Level3.tmx", "Resources/Level4.tmx",
                     "Resources/Level5.tmx", "Resources/Level6.tmx", "Resources/Level7.tmx", "Resources/Level8.tmx",
                     "Resources/Level9.tmx", "Resources/Level10.tmx", "Resources/Level11.tmx"},
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row; files left by an earlier row would otherwise add to the next
    // count.
    TempFolder assets;
    for (const std::string& f : c.files) assets.Write(f, "<map/>");
    EXPECT_EQ(ShippedLevels::Count(Resources(assets.path())), c.count);
  }
}

TEST(ShippedLevels, AFolderNamedLikeAMapIsNoMap) {
  TempFolder assets;
  assets.Write("Resources/Level1.tmx", "<map/>");
  // Writing a file below Level2.tmx makes that name a folder. A check for mere existence would
  // count it and return 2.
  assets.Write("Resources/Level2.tmx/readme.txt", "not a map");
  EXPECT_EQ(ShippedLevels::Count(Resources(assets.path())), 1);
}

TEST(ShippedLevels, NoAssetFolderShipsNoLevels) {
  // Not the working folder's files: without an asset folder nothing is looked up.
  EXPECT_EQ(ShippedLevels::Count(Resources()), 0);
}

TEST(ShippedLevels, TheGameShipsAtLeastItsThreeMaps) {
  // A lower bound, so that adding a fourth map needs no change here, while losing one of the first
  // three fails.
  EXPECT_GE(ShippedLevels::Count(Resources(SourceAssets())), 3);
}

}  // namespace
}  // namespace tr::game::testing
