// The map checker's report on a small map file with a few mistakes in it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "game/level/MapCheck.h"
#include "support/common/TempFolder.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class CheckMapTest : public ::testing::Test {
 protected:
  // Writes the map next to a copy of the tileset, as a designer's folder holds them, in a
  // folder of this test's own (tests run side by side).
  fs::path Write(const std::string& text) {
    const fs::path& dir = folder_.path();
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
  TempFolder folder_{"checkmap"};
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

// The shipped levels name only pictures the atlases have (every copy's sprites are looked
// up), and nothing else a designer should fix.
TEST_F(CheckMapTest, TheShippedLevelsAreClean) {
  for (int level : {1, 2, 3}) {
    const fs::path map = SourceAssets() / ("Resources/Level" + std::to_string(level) + ".tmx");
    EXPECT_EQ(Run(map, level, true), 0) << level << ": " << err_.str();
    json j = json::parse(out_.str());
    EXPECT_TRUE(j["problems"].empty()) << level << ": " << j["problems"].dump(1);
    EXPECT_FALSE(j["objects"].empty()) << level;
  }
}

// --timings names every phase of the level start in the order they run (figures vary: only
// that each is a time is checked); without it the report has none.
TEST_F(CheckMapTest, TimingsListThePhasesOfTheLevelStart) {
  fs::path file = Write(FloorMap(Group("player", Obj(96, kFloorY)) + Group("coins", Obj(64, 96))));
  MapCheckRequest r;
  r.mapFile = file;
  r.assetFolder = SourceAssets();
  r.json = true;
  r.timings = true;
  ASSERT_EQ(CheckMap(r, out_, err_), 0) << err_.str();
  json j = json::parse(out_.str());
  std::vector<std::string> phases;
  for (const json& t : j["timings"]) {
    phases.push_back(t["phase"]);
    EXPECT_GE(t["ms"].get<double>(), 0);
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"map read", "tile meshes", "terrain colliders", "map-kinds table", "spawn pass",
                                              "rest of the level scene", "first frame", "level start and first frame"}));
  EXPECT_EQ(Run(file, 1, true), 0);
  EXPECT_FALSE(json::parse(out_.str()).contains("timings"));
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

// What the game would choose silently is pointed out: a second terrain layer is ignored,
// object groups inside a group layer are not walked, and the player start, a checkpoint or
// the finish in the air or inside the ground would make the level unwinnable or odd.
TEST_F(CheckMapTest, WarnsOfWhatTheGameWouldChooseSilently) {
  std::string map = FloorMap(Group("player", Obj(96, 320, {}, 2)) +                   // in the air
                             Group("checkpoint", Obj(320, 608, {}, 3) + Obj(640, kFloorY, {}, 4)) +  // inside, on the ground
                             Group("finish", Obj(960, kFloorY, {}, 5)) +               // on the ground
                             "<group id=\"7\" name=\"decor\">\n" + Group("coins", Obj(64, 96, {}, 6)) + "</group>\n" +
                             Group("physics", Obj(0, 0, {}, 8)));
  EXPECT_EQ(Run(Write(map), 1, true), 0) << out_.str() << err_.str();
  json j = json::parse(out_.str());
  EXPECT_TRUE(j["ok"].get<bool>()) << "warnings do not fail the start";
  std::vector<std::string> reasons;
  for (const json& p : j["problems"]) {
    EXPECT_FALSE(p["stops"].get<bool>());
    reasons.push_back(p["reason"].get<std::string>().substr(0, 30));
  }
  EXPECT_EQ(reasons, (std::vector<std::string>{"object group \"coins\" is inside", "a second \"physics\" layer: only",
                                               "the player start stands in the", "a checkpoint stands inside the"}))
      << j["problems"].dump(1);
  EXPECT_EQ(j["problems"][0]["element"], "<objectgroup name=\"coins\" id=\"5\"> in group \"decor\"");
  EXPECT_EQ(j["colliders"]["physics"], 1) << "the first layer's floor only";
}

// The game plays on square cells: a map on another grid builds, places its objects by their
// x and y as any level does, and the report says so without failing the start.
TEST_F(CheckMapTest, AMapOnAnotherGridBuildsWithAWarning) {
  std::string map = MapText(Group("player", Obj(96, 320)) + Group("coins", Obj(64, 96)));
  map.replace(map.find("\"orthogonal\""), 12, "\"staggered\"");
  ASSERT_EQ(Run(Write(map), 1, true), 0) << out_.str() << err_.str();
  json j = json::parse(out_.str());
  ASSERT_EQ(j["problems"].size(), 1u) << j["problems"].dump(1);
  const json& p = j["problems"][0];
  EXPECT_EQ(p["element"], "<map>");
  EXPECT_NE(p["reason"].get<std::string>().find("the map is staggered: the game lays its levels out orthogonally"),
            std::string::npos);
  EXPECT_FALSE(p["stops"].get<bool>() || p["fails"].get<bool>());
  ASSERT_EQ(j["objects"].size(), 1u);
  EXPECT_EQ(j["objects"][0]["position"], json::array({2, -3, 0}));
  EXPECT_FALSE(j["tile_layers"].empty());
}

// A map as Tiled saves it by default in a project with folders: the tileset in its own
// file in a sibling folder (image without its size), editor settings and map properties.
// It builds, the theme comes from the .tsx, and the two skipped elements are noted.
class ProjectMapTest : public ::testing::Test {
 protected:
  ProjectMapTest() {
    project_.Write("game.tiled-project", "{\"folders\": [\".\"]}\n");
    fs::create_directories(project_ / "tilesets");
    fs::copy_file(SourceAssets() / "Resources/Maps/Tileset_1.png", project_ / "tilesets/Tileset_1.png");
    project_.Write("tilesets/desert.tsx",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<tileset version=\"1.8\" name=\"desert\" tilewidth=\"32\" tileheight=\"32\">\n"
                   " <image source=\"Tileset_1.png\"/>\n</tileset>\n");
  }
  std::string Map(const std::string& tileset) const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" orientation=\"orthogonal\" width=\"4\" height=\"4\" tilewidth=\"32\" "
           "tileheight=\"32\" infinite=\"0\">\n"
           " <editorsettings>\n  <export target=\"mine.json\" format=\"json\"/>\n </editorsettings>\n"   // line 3
           " <properties>\n  <property name=\"author\" value=\"me\"/>\n </properties>\n"                  // line 6
           " <tileset firstgid=\"1\" source=\"" + tileset + "\"/>\n"                                          // line 9
           " <layer id=\"1\" name=\"ground\" width=\"4\" height=\"4\">\n  <data encoding=\"csv\">\n"
           "0,0,0,0,\n0,0,0,0,\n0,0,0,0,\n2,2,2,2\n</data>\n </layer>\n" +
           Group("coins", Obj(64, 64)) + "</map>\n";
  }
  int Run(const std::string& map, bool asJson) {
    project_.Write("maps/mine.tmx", map);
    MapCheckRequest r;
    r.mapFile = project_ / "maps/mine.tmx";
    r.assetFolder = SourceAssets();
    r.json = asJson;
    out_.str("");
    return CheckMap(r, out_, err_);
  }
  TempFolder project_{"project"};
  std::ostringstream out_, err_;
};

TEST_F(ProjectMapTest, BuildsWithTheThemeOfItsTilesetFileAndNotesWhatItSkips) {
  ASSERT_EQ(Run(Map("../tilesets/desert.tsx"), true), 0) << out_.str() << err_.str();
  json j = json::parse(out_.str());
  EXPECT_TRUE(j["ok"].get<bool>());
  EXPECT_EQ(j["level_values"]["mapName"], "Tileset_1.png");
  EXPECT_EQ(j["tile_layers"], json::array({{{"name", "ground"}, {"tiles", 4}}}));
  EXPECT_EQ(j["objects"].size(), 1u);
  std::vector<std::pair<int, std::string>> notes;
  for (const json& p : j["problems"]) {
    EXPECT_FALSE(p["stops"].get<bool>());
    EXPECT_FALSE(p["fails"].get<bool>());
    notes.emplace_back(p["line"].get<int>(), p["element"].get<std::string>());
  }
  EXPECT_EQ(notes, (std::vector<std::pair<int, std::string>>{{3, "<editorsettings>"}, {6, "<properties>"}}));
}

// A fault in the tileset's own file is reported under that file's name and line; outside
// the project's folder nothing is read.
TEST_F(ProjectMapTest, AFaultInTheTilesetFileNamesThatFile) {
  project_.Write("tilesets/broken.tsx", "<?xml version=\"1.0\"?>\n<tileset name=\"b\" tilewidth=\"0\" tileheight=\"32\">\n"
                                        " <image source=\"Tileset_1.png\"/>\n</tileset>\n");
  EXPECT_EQ(Run(Map("../tilesets/broken.tsx"), false), 1);
  EXPECT_NE(out_.str().find("../tilesets/broken.tsx:2: <tileset name=\"b\">: attribute \"tilewidth\" must be greater than 0 "
                            "[stops the level start]"),
            std::string::npos)
      << out_.str();
  EXPECT_EQ(Run(Map("../../elsewhere/desert.tsx"), true), 1);
  json j = json::parse(out_.str());
  ASSERT_EQ(j["problems"].size(), 1u);
  EXPECT_EQ(j["problems"][0]["file"], "mine.tmx");
  EXPECT_NE(j["problems"][0]["reason"].get<std::string>().find("outside the resource folder"), std::string::npos);
}

}  // namespace
}  // namespace tr::game::testing
