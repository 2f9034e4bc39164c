// `tilerun simulate` at other frame rates: --fps sets the frame time, and --trace reports
// where each frame drew the player and the camera beside where they logically stand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "support/app/RunTilerun.h"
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

}  // namespace
