// A player's way through the shop, played headless by a script that finds every button it
// taps in the play report: from a start state with 1000 soul, the menu's SHOP, character 1
// bought and equipped (its equip button answers only once it is bought), back to the menu,
// PLAY, the home screen's PLAY, level 1, where the player is character 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "support/app/RunTilerun.h"
#include "support/common/TempFolder.h"
#include "support/common/TestPaths.h"

namespace {

using nlohmann::json;

class ShopScriptTest : public ::testing::Test {
 protected:
  ShopScriptTest() {
    tr::SqlitePrefStore store(prefs_);
    store.SetInt("SOUL", 1000);
    EXPECT_TRUE(store.Flush());
  }

  // Plays the script so far from the menu for `frames` frames.
  json Play(int frames) {
    std::ofstream(script_) << lines_.str();
    tr::app::test::CliResult r = tr::app::test::RunTilerun(
        {"--assets", tr::test::SourceAssets().string(), "--prefs", prefs_, "simulate", "--scene", "MyHome", "--input",
         script_, "--frames", std::to_string(frames), "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    return json::parse(r.out);
  }
  // A tap in the middle of the button the report lists at `path`, pressed on `frame`.
  void Tap(const json& report, const std::string& path, int frame, bool interactable = true) {
    for (const json& b : report["buttons"]) {
      if (b["path"] != path) continue;
      EXPECT_EQ(b["interactable"].get<bool>(), interactable) << path;
      const std::vector<int> r = b["rect"].get<std::vector<int>>();
      lines_ << frame << " pointer down " << r[0] + r[2] / 2 << " " << r[1] + r[3] / 2 << "\n"
             << frame + 1 << " pointer up\n";
      return;
    }
    ADD_FAILURE() << "no button " << path << " in " << report["scene"] << ": " << report["buttons"];
  }

  tr::LogCapture log_;
  tr::test::TempFolder dir_{"shop-script"};
  std::string prefs_ = (dir_ / "start.db").string();
  std::string script_ = (dir_ / "shop.txt").string();
  std::ostringstream lines_;
};

// Level 1 played to its clear by the shipped script, then the level-clear panel's buttons.
json PlayLevelOne(const std::string& script, int frames) {
  tr::app::test::CliResult r = tr::app::test::RunTilerun({"--assets", tr::test::SourceAssets().string(), "simulate",
                                                          "--level", "1", "--input", script, "--frames",
                                                          std::to_string(frames), "--json"});
  EXPECT_EQ(r.code, 0) << r.err;
  return json::parse(r.out);
}

TEST_F(ShopScriptTest, BuyEquipAndPlayCharacterOne) {
  const std::string card = "ShopCanvas/Characters/Character 1/";
  Tap(Play(1), "MenuCanvas/Shop", 2);
  json shop = Play(6);
  ASSERT_EQ(shop["scene"], "Shop");
  EXPECT_EQ(shop["progress"]["SOUL"], 1000);
  // Equipping a locked character: its button is off, and a tap on it does nothing.
  Tap(shop, card + "Equip", 6, false);
  Tap(shop, "ShopCanvas/Characters/Character 2/Buy", 9);  // 6900 soul: too dear
  json tried = Play(12);
  EXPECT_FALSE(tried["progress"].contains("Character"));
  EXPECT_FALSE(tried["progress"].contains("CharacterUnlock"));
  EXPECT_EQ(tried["progress"]["SOUL"], 1000);

  Tap(shop, card + "Buy", 12);
  json bought = Play(15);
  EXPECT_EQ(bought["progress"]["SOUL"], 100);
  EXPECT_EQ(bought["progress"]["CharacterUnlock"], 1);
  EXPECT_FALSE(bought["progress"].contains("Character")) << "buying does not equip";
  Tap(bought, card + "Buy", 15, false);  // bought: not for sale again
  Tap(bought, card + "Equip", 18);
  Tap(bought, "ShopCanvas/Home", 21);
  json menu = Play(24);
  ASSERT_EQ(menu["scene"], "MyHome");
  EXPECT_EQ(menu["progress"]["Character"], 1);
  EXPECT_EQ(menu["progress"]["SOUL"], 100);

  Tap(menu, "MenuCanvas/Levels", 24);
  json home = Play(27);
  ASSERT_EQ(home["scene"], "Home");
  Tap(home, "HomeCanvas/Play", 27);
  json panel = Play(30);
  Tap(panel, "HomeCanvas/LevelPanel/Frame/Grid/Level 1", 30);
  json level = Play(120);
  ASSERT_EQ(level["scene"], "Game");
  EXPECT_EQ(level["progress"]["CurrentLevel"], 1);
  EXPECT_EQ(level["player"]["sprite"].get<std::string>().rfind("player:c01_small_", 0), 0u) << level["player"];

  tr::app::test::CliResult shot = tr::app::test::RunTilerun(
      {"--assets", tr::test::SourceAssets().string(), "--prefs", prefs_, "screenshot", "--scene", "MyHome", "--input",
       script_, "--frames", "330", "--out", (dir_ / "level1.png").string()});
  ASSERT_EQ(shot.code, 0) << shot.err;
  EXPECT_GT(std::filesystem::file_size(dir_ / "level1.png"), 10000u);
}

// The level clear offers a reward (gold 10 to 499, soul 10 to 49 on a fresh store) that
// the player may double once; it is paid as the player moves on, once.
TEST_F(ShopScriptTest, ALevelClearPaysItsRewardOnceAsThePlayerMovesOn) {
  const std::string finish = tr::test::ReadText(tr::test::Fixture("scripts/level1_finish.txt")) + "\n";
  std::ofstream(script_) << finish;
  const json clear = PlayLevelOne(script_, 2000);
  ASSERT_EQ(clear["panels"], json::array({"HUD/LevelClearPanel"})) << clear["panels"];
  EXPECT_FALSE(clear["progress"].contains("MONEY")) << "nothing paid before the player moves on";
  int drawnGold = 0, drawnSoul = 0;  // the same seed draws the same reward in both runs
  for (bool doubled : {false, true}) {
    SCOPED_TRACE(doubled ? "doubled" : "as drawn");
    lines_.str(finish);
    lines_.seekp(0, std::ios::end);
    if (doubled) {
      Tap(clear, "HUD/LevelClearPanel/Prize/Double", 2000);
      Tap(clear, "HUD/LevelClearPanel/Prize/Double", 2003);  // again: the button is off by then
    }
    Tap(clear, "HUD/LevelClearPanel/NextButton", 2006);
    std::ofstream(script_) << lines_.str();
    const json next = PlayLevelOne(script_, 2012);
    EXPECT_EQ(next["progress"]["CurrentLevel"], 2);
    const int gold = next["progress"]["MONEY"], soul = next["progress"]["SOUL"];
    const int m = doubled ? 2 : 1;
    EXPECT_GE(gold, 10 * m);
    EXPECT_LT(gold, 500 * m);
    EXPECT_GE(soul, 10 * m);
    EXPECT_LT(soul, 50 * m);
    if (!doubled) {
      drawnGold = gold;
      drawnSoul = soul;
    } else {
      EXPECT_EQ(gold, 2 * drawnGold) << "doubled once";
      EXPECT_EQ(soul, 2 * drawnSoul);
    }
  }
}

}  // namespace
