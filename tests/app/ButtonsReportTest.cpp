// The play report lists the buttons on screen with their places, so that an input script
// can tap any of them: the place a report gives, tapped, presses that button, at the
// default view and at another size.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace {

using nlohmann::json;
using tr::app::test::CliResult;

CliResult Tilerun(std::vector<std::string> args) {
  std::vector<std::string> argv = {"--assets", tr::test::SourceAssets().string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return tr::app::test::RunTilerun(argv);
}

const json* FindButton(const json& report, const std::string& path) {
  for (const json& b : report["buttons"])
    if (b["path"] == path) return &b;
  return nullptr;
}

class ButtonsReportTest : public ::testing::Test {
 protected:
  tr::LogCapture log_;
  tr::test::TempFolder dir_{"buttons-report"};

  // A script that taps the middle of `rect` (pixels of the run's picture): scripts are in
  // 1280 x 720 pixels, scaled to the report's `view` (the 16:9 view, between bars when the
  // picture has another shape).
  std::string TapScript(const json& rect, const json& view, const std::string& name = "tap.txt") {
    const double x = (rect[0].get<double>() + rect[2].get<double>() / 2 - view[0].get<double>()) * 1280 /
                     view[2].get<double>();
    const double y = (rect[1].get<double>() + rect[3].get<double>() / 2 - view[1].get<double>()) * 720 /
                     view[3].get<double>();
    const std::string path = (dir_ / name).string();
    std::ofstream(path) << "2 pointer down " << x << " " << y << "\n3 pointer up\n";
    return path;
  }
};

TEST_F(ButtonsReportTest, TheHomeScreensButtonsAreListedWhereTheyAreDrawnAndATapThereClicks) {
  struct Case {
    std::string size;
    std::vector<int> view;  // the 16:9 view in the picture
    std::vector<int> playRect;
  };
  // Play is 168 units square, its middle 46 units below the view's middle. Another shape
  // than 16:9 lays out in the view between the bars, as the window and a screenshot draw it.
  for (const Case& c : {Case{"1280x720", {0, 0, 1280, 720}, {556, 322, 168, 168}},
                        Case{"1920x1080", {0, 0, 1920, 1080}, {834, 483, 252, 252}},
                        Case{"2400x1080", {240, 0, 1920, 1080}, {1074, 483, 252, 252}},
                        Case{"1440x1080", {0, 135, 1440, 810}, {626, 497, 189, 189}}}) {
    SCOPED_TRACE(c.size);
    CliResult r = Tilerun({"simulate", "--scene", "Home", "--frames", "1", "--size", c.size, "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json report = json::parse(r.out);
    const json* play = FindButton(report, "HomeCanvas/Play");
    ASSERT_NE(play, nullptr) << report["buttons"];
    EXPECT_EQ(report["view"].get<std::vector<int>>(), c.view);
    EXPECT_EQ((*play)["rect"].get<std::vector<int>>(), c.playRect);
    EXPECT_TRUE((*play)["interactable"].get<bool>());
    for (const json& b : report["buttons"]) {
      EXPECT_EQ(b["path"].get<std::string>().find("LevelPanel"), std::string::npos)
          << "a closed panel's buttons are not on screen: " << b["path"];
    }

    CliResult tapped = Tilerun({"simulate", "--scene", "Home", "--frames", "5", "--size", c.size, "--json", "--input",
                            TapScript((*play)["rect"], report["view"])});
    ASSERT_EQ(tapped.code, 0) << tapped.err;
    const json after = json::parse(tapped.out);
    EXPECT_EQ(after["panels"], json::array({"HomeCanvas/LevelPanel"}));
    EXPECT_NE(FindButton(after, "HomeCanvas/LevelPanel/Frame/Close"), nullptr) << after["buttons"];
  }
  CliResult bad = Tilerun({"simulate", "--scene", "Home", "--frames", "1", "--size", "12x12"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--size"), std::string::npos) << bad.err;
}

// A screenshot of another shape than 16:9 draws the view between bars; a scripted tap
// lands where that view draws the button: the menu's SHOP opens the shop at each size,
// tapped at a fixed script place and at the place simulate reports at that size.
TEST_F(ButtonsReportTest, AScreenshotsTapsLandInItsViewBetweenTheBars) {
  const std::string tap = (dir_ / "shop.txt").string();
  std::ofstream(tap) << "2 pointer down 970 470\n3 pointer up\n";  // SHOP, 1280 x 720 pixels
  for (const char* size : {"1280x720", "2400x1080", "1280x1024"}) {
    SCOPED_TRACE(size);
    CliResult report = Tilerun({"simulate", "--scene", "MyHome", "--frames", "1", "--size", size, "--json"});
    ASSERT_EQ(report.code, 0) << report.err;
    const json j = json::parse(report.out);
    const json* shop = FindButton(j, "MenuCanvas/Shop");
    ASSERT_NE(shop, nullptr) << j["buttons"];
    for (const std::string& script : {tap, TapScript((*shop)["rect"], j["view"], "shop_by_report.txt")}) {
      CliResult r = Tilerun({"screenshot", "--scene", "MyHome", "--input", script, "--frames", "8", "--size", size,
                             "--json", "--out", (dir_ / "shot.png").string()});
      ASSERT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(json::parse(r.out)["scene"], "Shop") << script;
    }
  }
}

TEST_F(ButtonsReportTest, TheHeadlessReportListsThemToo) {
  CliResult r = Tilerun({"--headless", "--scene", "Home", "--frames", "1", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json report = json::parse(r.out);
  const json* play = FindButton(report, "HomeCanvas/Play");
  ASSERT_NE(play, nullptr) << report["buttons"];
  EXPECT_EQ((*play)["rect"].get<std::vector<int>>(), (std::vector<int>{556, 322, 168, 168}));
}

}  // namespace

namespace {

// The level HUD's small buttons take taps in a box about 9 mm wide on a 6-inch phone at
// 2400 x 1080 (104 canvas units), larger than their picture: the pause button's picture
// is 64 units, its middle 54 units from the right and 46 from the top.
TEST_F(ButtonsReportTest, TheLevelsPauseButtonTakesTapsAroundItsPicture) {
  struct Case {
    double dx, dy;  // from the button's middle, canvas units (script pixels)
    bool pauses;
  };
  for (const Case& c : {Case{0, 0, true}, Case{-48, 48, true}, Case{-50, 0, true}, Case{0, 50, true},
                        Case{-60, 0, false}, Case{0, 60, false}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    const std::string path = (dir_ / "pause.txt").string();
    std::ofstream(path) << "2 pointer down " << 1280 - 54 + c.dx << " " << 46 + c.dy << "\n3 pointer up\n";
    CliResult r = Tilerun({"simulate", "--level", "1", "--frames", "5", "--size", "2400x1080", "--json", "--input", path});
    ASSERT_EQ(r.code, 0) << r.err;
    const json j = json::parse(r.out);
    bool paused = false;
    for (const json& p : j["panels"]) paused = paused || p.get<std::string>().find("PausePanel") != std::string::npos;
    EXPECT_EQ(paused, c.pauses) << j["panels"];
  }
}

// The story's NEXT bar is 68 units tall; a finger up to 45 units over or under its middle
// (about 4 mm on a 6-inch phone at 2400 x 1080), or just past its ends, still leads on.
TEST_F(ButtonsReportTest, TheStorysNextTakesTapsAroundItsBar) {
  CliResult report = Tilerun({"simulate", "--scene", "Story1", "--frames", "1", "--size", "2400x1080", "--json"});
  ASSERT_EQ(report.code, 0) << report.err;
  const json j = json::parse(report.out);
  const json* next = FindButton(j, "StoryCanvas/Next");
  ASSERT_NE(next, nullptr) << j["buttons"];
  const std::vector<double> r = (*next)["rect"].get<std::vector<double>>(), v = j["view"].get<std::vector<double>>();
  const double mx = (r[0] + r[2] / 2 - v[0]) * 1280 / v[2], my = (r[1] + r[3] / 2 - v[1]) * 720 / v[3];
  struct Case {
    double dx, dy;
    const char* scene;
  };
  for (const Case& c : {Case{0, 45, "Story2"}, Case{0, -45, "Story2"}, Case{125, 0, "Story2"},
                        Case{-125, 0, "Story2"}, Case{0, -60, "Story1"}}) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    const std::string path = (dir_ / "next.txt").string();
    std::ofstream(path) << "2 pointer down " << mx + c.dx << " " << my + c.dy << "\n3 pointer up\n";
    CliResult r2 = Tilerun({"simulate", "--scene", "Story1", "--frames", "6", "--size", "2400x1080", "--json",
                            "--input", path});
    ASSERT_EQ(r2.code, 0) << r2.err;
    EXPECT_EQ(json::parse(r2.out)["scene"], c.scene);
  }
}

}  // namespace
