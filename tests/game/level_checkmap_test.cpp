// The map checker's report on a small map file with a few mistakes in it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "game/level/MapCheck.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CheckMapTest : public ::testing::Test {
 protected:
  // Writes the map next to a copy of the tileset, as a designer's folder holds them.
  fs::path Write(const std::string& text) {
    fs::path dir = fs::path(::testing::TempDir()) / "level_checkmap";
    fs::create_directories(dir);
    fs::copy_file(SourceAssets() / "Resources/Maps/Tileset_1.png", dir / "Tileset_1.png", fs::copy_options::overwrite_existing);
    fs::path file = dir / "mine.tmx";
    std::ofstream(file) << text;
    return file;
  }
  int Run(const fs::path& file, int level, bool asJson) {
    MapCheckRequest r;
    r.mapFile = file;
    r.level = level;
    r.assetFolder = SourceAssets();
    r.json = asJson;
    out_.str("");
    err_.str("");
    return CheckMap(r, out_, err_);
  }
  std::ostringstream out_, err_;
};

// The map header takes 19 lines; every group adds its objects and two lines of its own.
std::string Fixture() {
  return MapText(Group("player", Obj(96, 320, {}, 1) + Obj(128, 320, {}, 2)) +  // second player: line 22
                 Group("enemies_obstacles", Obj(-32, 64, {}, 3)) +                // x <= 0: line 25
                 Group("bonus_blocks", Obj(64, 64, {{"1", "Coin"}}, 4)) +         // unknown item: line 28
                 Group("destroyable_blocks", Obj(96, 64, {{"1", "2"}, {"2", "mush"}}, 5) + Obj(128, 64, {}, 6)) +
                 Group("enemies", Obj(320, 64, {{"k", "snail"}, {"k", "Snail"}, {"k", "skeleton"}, {"k", "sea_fish"}}, 7)) +
                 Group("hidden_bonus_level", Obj(64, 0, {{"a", "enter"}}, 8)) +
                 Group("coins", " <object id=\"9\" x=\"64.5\" y=\"0\"/>\n" + Obj(0, 0, {}, 10)));
}

TEST_F(CheckMapTest, JsonReportOfAMapWithMistakes) {
  int status = Run(Write(Fixture()), 45, true);
  EXPECT_EQ(status, 1) << err_.str();
  json j = json::parse(out_.str());
  EXPECT_FALSE(j["ok"].get<bool>());
  EXPECT_EQ(j["level"], 45);
  EXPECT_EQ(j["level_values"]["spawnPlayerPosition"], json::array({4, -10, 0}));
  EXPECT_EQ(j["level_values"]["currentCheckPoint"], json::array({4, -10, 0}));
  EXPECT_EQ(j["level_values"]["firstEnemyObstacle"], json::array({0, 0, 0}));
  EXPECT_EQ(j["level_values"]["mapName"], "Tileset_1.png");
  EXPECT_EQ(j["level_values"]["levelIndex"], 45);
  EXPECT_TRUE(j["level_values"]["isSea"].get<bool>());
  EXPECT_EQ(j["player"]["position"], json::array({4, -10, 0}));

  std::vector<std::string> templates;
  for (const json& o : j["objects"]) templates.push_back(o["template"]);
  EXPECT_EQ(templates, (std::vector<std::string>{"enemyObstacle", "destroyableBlockPre", "destroyableBlockPre", "snailPre",
                                                 "skeletonPre2", "fishSeaPre", "waterTemplate", "hidenBlockPre"}));
  const json& bonus = j["objects"][1];
  EXPECT_EQ(bonus["position"], json::array({2, -2, 0}));
  EXPECT_EQ(bonus["settings"], (json{{"currentBlockType", "BONUS_BLOCK"},
                                     {"currentBlockSpriteType", "TYPE_0"},
                                     {"currentItemGenerateType", "NONE"}}));
  EXPECT_EQ(j["objects"][2]["settings"]["currentItemGenerateType"], "MUSHROOM");
  EXPECT_EQ(j["objects"][2]["settings"]["currentBlockSpriteType"], "TYPE_2");
  EXPECT_EQ(j["objects"][6]["scale"], json::array({7, 60, 0}));
  EXPECT_EQ(j["objects"][7]["settings"], (json{{"currentType", "ENTER"}}));

  EXPECT_EQ(j["colliders"], (json{{"physics", 0}, {"trap", 0}}));
  EXPECT_EQ(j["tile_layers"], json::array({{{"name", "ground"}, {"tiles", 4}}}));
  std::vector<std::string> warnings;
  for (const json& l : j["log"])
    if (l["level"] == "warning") warnings.push_back(l["text"]);
  EXPECT_EQ(warnings, (std::vector<std::string>{"There's no Layer \"physics\" in tile map.",
                                                "There's no Layer \"trap\" in tile map."}));

  std::vector<std::pair<int, std::string>> problems;
  for (const json& p : j["problems"]) problems.emplace_back(p["line"].get<int>(), p["reason"].get<std::string>().substr(0, 24));
  const std::vector<std::pair<int, std::string>> expected = {
      {22, "a second player start; t"}, {25, "an obstacle at tile x -1"}, {28, "bonus block item \"Coin\" "},
      {32, "a block object without c"}, {35, "unknown enemy kind \"Snai"}, {35, "a sea fish before the \"h"},
      {41, "\"x\" is \"64.5\", not a who"}};
  EXPECT_EQ(problems, expected) << j["problems"].dump(1);
  EXPECT_TRUE(j["problems"].back()["stops"].get<bool>());
  EXPECT_EQ(j["problems"].back()["element"], "<object id=\"9\"> in group \"coins\"");
}

TEST_F(CheckMapTest, ACleanMapIsOkAndReadable) {
  EXPECT_EQ(Run(Write(MapText(Group("player", Obj(96, 320)) + Group("coins", Obj(64, 96)))), 1, false), 0) << err_.str();
  EXPECT_NE(out_.str().find("mine.tmx: ok (level 1)"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("coinPre at (2, -3, 0)"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("no problems found"), std::string::npos);
}

TEST_F(CheckMapTest, AMissingFileIsExitTwo) {
  EXPECT_EQ(Run(fs::path(::testing::TempDir()) / "no_such_map.tmx", 1, true), 2);
  EXPECT_TRUE(out_.str().empty());
  EXPECT_FALSE(err_.str().empty());
}

TEST_F(CheckMapTest, TilesetsAreReadFromTheMapsFolderOnly) {
  std::string map = MapText(Group("coins", Obj(64, 96)), "../Resources/Maps/Tileset_1.png");
  EXPECT_EQ(Run(Write(map), 1, true), 1);
  json j = json::parse(out_.str());
  EXPECT_TRUE(j["objects"].empty());
  ASSERT_EQ(j["problems"].size(), 1u);
  EXPECT_EQ(j["problems"][0]["element"], "<image>");
  EXPECT_GT(j["problems"][0]["line"].get<int>(), 0);
}

}  // namespace
}  // namespace tr::game::testing
