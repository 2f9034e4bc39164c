// How headless runs start: from a saved state given with --prefs (read into memory, the
// file untouched), and, for a screenshot without a scene, at the scene the window opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace {

using tr::app::test::CliResult;
using tr::app::test::RunTilerun;

class HeadlessStartTest : public ::testing::Test {
 protected:
  tr::LogCapture log_;
  tr::test::TempFolder dir_{"headless-start"};
  const std::string assets_ = tr::test::SourceAssets().string();
};

TEST_F(HeadlessStartTest, TheHeadlessSceneStartsFromTheSavedState) {
  const std::string store = (dir_ / "saved.db").string();
  {
    tr::SqlitePrefStore s(store);
    s.SetInt("Coin", 120);
    ASSERT_TRUE(s.Flush());
  }
  const std::string before = tr::test::ReadText(store);
  CliResult r = RunTilerun({"--assets", assets_, "--prefs", store, "--headless", "--level", "1", "--frames", "3", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The HUD's coin counter shows the saved coins.
  EXPECT_NE(r.out.find("\"text\": \"120\""), std::string::npos);
  EXPECT_EQ(tr::test::ReadText(store), before);
}

TEST_F(HeadlessStartTest, AScreenshotWithoutASceneOpensTheWindowsFirstScene) {
  CliResult r = RunTilerun({"--assets", assets_, "screenshot", "--out", (dir_ / "shot.png").string(), "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["scene"], "Startup") << "the start-up screen, first in the build";
  CliResult two = RunTilerun({"--assets", assets_, "screenshot", "--scene", "Home", "--level", "1", "--out",
                              (dir_ / "two.png").string()});
  EXPECT_EQ(two.code, 2);
  EXPECT_NE(two.err.find("at most one"), std::string::npos) << two.err;
}

}  // namespace
