// `tilerun simulate` at other frame rates: --fps sets the frame time, and --trace reports
// where each frame drew the player and the camera beside where they logically stand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace {

using tr::app::test::CliResult;

// Runs `tilerun --assets <the game's> simulate --level 1 --input <level 1's script> ARGS...`
// in-process.
CliResult Simulate(std::vector<std::string> args) {
  std::vector<std::string> argv = {"--assets", tr::test::SourceAssets().string(), "simulate", "--level", "1",
                                   "--input", tr::test::Fixture("scripts/level1_finish.txt").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return tr::app::test::RunTilerun(argv);
}

class SimulateCommandTest : public ::testing::Test {
 protected:
  tr::LogCapture log_;  // the level's own log lines stay out of the test output
};

TEST_F(SimulateCommandTest, TheTraceGivesEachFramesDrawnPlacesBesideTheLogicalOnes) {
  CliResult r = Simulate({"--frames", "240", "--fps", "120", "--json", "--trace"});
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
  EXPECT_NEAR(j["time"].get<double>(), 2.0, 1e-9);  // 240 frames of 1/120 s
  const auto& trace = j["trace"];
  ASSERT_EQ(trace.size(), 240u);
  int blended = 0;
  for (const auto& t : trace) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : t.items()) keys.push_back(k);
    ASSERT_EQ(keys, (std::vector<std::string>{"frame", "player", "camera", "drawnPlayer", "drawnCamera"}));
    const float logical = t["player"][0], drawn = t["drawnPlayer"][0];
    // Running right: drawn behind where the last step put the player, by less than a step.
    EXPECT_LE(drawn, logical) << t["frame"];
    EXPECT_LT(logical - drawn, 8 * 0.02f + 1e-4f) << t["frame"];
    if (drawn != logical) ++blended;
  }
  EXPECT_GT(blended, 200);

  CliResult text = Simulate({"--frames", "3", "--fps", "120", "--trace"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("frame 2: player (3.015, -17), camera (10, -14.38), drawn player (3.004, -17), drawn camera "
                          "(10, -14.38)\n"),
            std::string::npos)
      << text.out;
}

TEST_F(SimulateCommandTest, SixtyFramesASecondIsTheDefaultAndOtherRatesAreChecked) {
  const CliResult plain = Simulate({"--frames", "90", "--json"});
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_EQ(Simulate({"--frames", "90", "--json", "--fps", "60"}).out, plain.out);
  for (const char* bad : {"9", "1001", "0", "-60", "abc", ""}) {
    SCOPED_TRACE(bad);
    CliResult r = Simulate({"--frames", "10", "--fps", bad});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--fps"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << "ran anyway: " << r.out;
  }
}

// A start state scripts what a fresh store cannot: the player dies at once on the
// fixture's trap, and with 120 coins saved the game-over routine offers the paid continue
// (50 coins) instead of the game-over panel. The store file is read, never written.
TEST_F(SimulateCommandTest, AStartStateWithCoinsGetsTheContinueOffer) {
  tr::test::TempFolder dir("start-state");
  const std::string rich = (dir / "rich.db").string(), poor = (dir / "poor.db").string();
  {
    tr::SqlitePrefStore a(rich), b(poor);
    a.SetInt("Coin", 120);
    a.SetInt("Level", 5);
    b.SetInt("Coin", 20);
    ASSERT_TRUE(a.Flush() && b.Flush());
  }
  const std::string before = tr::test::ReadText(rich);
  const std::string map = tr::test::Fixture("maps/continue_offer.tmx").string();
  struct Case {
    std::string prefs;
    std::string panel;
    int coins;
  };
  for (const Case& c : {Case{rich, "RetrievePanel", 120}, Case{poor, "GameOverPanel", 20}}) {
    SCOPED_TRACE(c.prefs);
    CliResult r = tr::app::test::RunTilerun({"--assets", tr::test::SourceAssets().string(), "--prefs", c.prefs, "simulate",
                                             "--map", map, "--level", "3", "--frames", "400", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["panels"].size(), 1u) << j["panels"];
    EXPECT_NE(j["panels"][0].get<std::string>().find(c.panel), std::string::npos) << j["panels"];
    EXPECT_EQ(j["coins"], c.coins);
    EXPECT_TRUE(j["player"]["dead"].get<bool>());
    EXPECT_EQ(j["progress"]["CurrentLevel"], 3) << "the level number the map plays as";
  }
  EXPECT_EQ(tr::test::ReadText(rich), before) << "the start state's file is never written";
  // After the sub-command too; a start state that is not there is a usage error, not a fresh store.
  CliResult later = tr::app::test::RunTilerun({"--assets", tr::test::SourceAssets().string(), "simulate", "--prefs", rich,
                                               "--map", map, "--frames", "400", "--json"});
  ASSERT_EQ(later.code, 0) << later.err;
  EXPECT_EQ(nlohmann::json::parse(later.out)["coins"], 120);
  CliResult missing = tr::app::test::RunTilerun({"--assets", tr::test::SourceAssets().string(), "--prefs",
                                                 (dir / "typo.db").string(), "simulate", "--level", "1", "--frames", "1"});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "typo.db"));
}

}  // namespace

namespace {

// A map played without a level number plays as the first level (its start card says
// "LEVEL 1 READY!!!", not level 0); a level number given, or the start state's, holds.
TEST_F(SimulateCommandTest, AMapWithoutALevelNumberPlaysAsLevelOne) {
  tr::test::TempFolder dir("map-level");
  const std::string atFour = (dir / "four.db").string();
  {
    tr::SqlitePrefStore s(atFour);
    s.SetInt("CurrentLevel", 4);
    ASSERT_TRUE(s.Flush());
  }
  const std::string map = tr::test::Fixture("maps/continue_offer.tmx").string();
  struct Case {
    std::vector<std::string> extra;
    int level;
  };
  for (const Case& c : {Case{{}, 1}, Case{{"--level", "3"}, 3}, Case{{"--prefs", atFour}, 4},
                        Case{{"--prefs", atFour, "--level", "0"}, 0}}) {
    std::vector<std::string> argv = {"--assets", tr::test::SourceAssets().string(), "simulate", "--map", map,
                                     "--frames", "1", "--json"};
    argv.insert(argv.end(), c.extra.begin(), c.extra.end());
    CliResult r = tr::app::test::RunTilerun(argv);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["progress"]["CurrentLevel"], c.level) << c.extra.size();
  }
}

}  // namespace
