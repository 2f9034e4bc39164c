// The spawner's walk through the real "Game" scene and its templates.
#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/components/Camera.h"
#include "game/play/LevelManager.h"
#include "kit/Block.h"
#include "kit/HiddenObject.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {
namespace {

using kit::Block;

// x and y are map pixels with y pointing down; world is in tiles of 32 pixels with y pointing up,
// so (64, 96) becomes (2, -3, 0).
struct PositionCase {
  int x, y;
  Vec3 world;
};

class PositionRule : public LevelScene, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionRule, TruncatesTowardsZeroAndFlipsY) {
  const PositionCase& c = GetParam();
  ASSERT_TRUE(LoadGroups(Group("coins", Obj(c.x, c.y))));
  // The fatal size check guards the index in the next statement.
  ASSERT_EQ(At("coinPre").size(), 1u);
  EXPECT_EQ(At("coinPre")[0], c.world) << "map (" << c.x << ", " << c.y << ")";
}

// The values sit around the tile edges: 63 / 32 is 1.97 and gives 1, and 319 gives 9, flipped to
// -9. The negative rows tell truncation from rounding down: -31 gives 0 where a floor would give
// -1, and y = -33 gives -1, which the flip turns into +1.
INSTANTIATE_TEST_SUITE_P(Coordinates, PositionRule,
                         ::testing::Values(PositionCase{64, 96, {2, -3, 0}}, PositionCase{40, 0, {1, 0, 0}},
                                           PositionCase{63, 0, {1, 0, 0}}, PositionCase{100, 352, {3, -11, 0}},
                                           PositionCase{31, 20, {0, 0, 0}}, PositionCase{-40, 0, {-1, 0, 0}},
                                           PositionCase{-31, -33, {0, 1, 0}}, PositionCase{0, 319, {0, -9, 0}}));

TEST_F(LevelScene, GroupTestsAreIndependentOfTheElementKind) {
  // A tile layer named "coins" is walked like a group (its data is no object), and two
  // groups of the same name are both processed.
  std::string map = MapText(Group("coins", Obj(64, 96)) +
                            "<layer id=\"7\" name=\"coins\" width=\"1\" height=\"1\"><data encoding=\"csv\">0</data></layer>\n" +
                            Group("coins", Obj(100, 352)));
  ASSERT_TRUE(Load(map));
  // Both coins come out in map order, and the layer between them adds none: its data element has
  // no position to read, so treating it as an object would end the pass before the second coin.
  EXPECT_EQ(At("coinPre"), (std::vector<Vec3>{{2, -3, 0}, {3, -11, 0}}));
  EXPECT_FALSE(Level().LoadFailed());
}

// Each player object overwrites the start set by the one before. The first lies at tile (1, -1),
// the second at 96 / 32 = 3 and 320 / 32 = 10, so (3, -10, 0) remains for the start, the
// checkpoint and the player itself.
TEST_F(LevelScene, TheLastPlayerObjectIsTheStartAndTheCheckpoint) {
  ASSERT_TRUE(LoadGroups(Group("player", Obj(32, 32) + Obj(96, 320))));
  EXPECT_EQ(Level().spawnPlayerPosition, Vec3(3, -10, 0));
  ASSERT_TRUE(LevelManager::Instance);
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, Vec3(3, -10, 0));
  EXPECT_EQ(engine_.scene().FindWithTag("Player")->transform().position(), Vec3(3, -10, 0));
  EXPECT_EQ(recorder_.placed.size(), 0u) << "the player is moved, never copied";
  // The extra player object is only reported; the load goes on and the later position still
  // counts.
  ASSERT_EQ(recorder_.problems.size(), 1u);
  EXPECT_NE(recorder_.problems[0].reason.find("second player"), std::string::npos);
}

// The expected position is the one stored in the scene. The checkpoint is not derived from it:
// without a player object it keeps its zero value, so the two differ here.
TEST_F(LevelScene, WithoutAPlayerGroupThePlayerStaysWhereTheSceneHasIt) {
  ASSERT_TRUE(LoadGroups(Group("coins", Obj(64, 96))));
  EXPECT_EQ(engine_.scene().FindWithTag("Player")->transform().position(), Vec3(3, -10, 0));
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, Vec3(0, 0, 0));
}

// The obstacles stand at tile x 5, 12, 12 and 3. A later one replaces the stop only if its x is
// strictly greater, so the second at x = 12 (y = -4) does not displace the first (y = -2). The
// choice affects the stop alone; all four obstacles are placed.
TEST_F(LevelScene, TheCameraStopIsTheFirstObstacleOfGreatestTileX) {
  ASSERT_TRUE(LoadGroups(Group("enemies_obstacles", Obj(5 * 32, 0) + Obj(12 * 32, 64) + Obj(12 * 32, 128) + Obj(3 * 32, 0))));
  EXPECT_EQ(Level().firstEnemyObstacle, Vec3(12, -2, 0));
  EXPECT_EQ(Count("enemyObstacle"), 4u);
  EXPECT_EQ(Objects("enemyObstacle")[0]->tag, "EnemyObstacle");
}

// The stop starts at zero and needs a greater x to change, so tiles 0 and -2 leave it there. A
// zero stop therefore means that no obstacle qualified, and the map gets a problem report for each
// of these two, although both are placed.
TEST_F(LevelScene, ObstaclesAtTileXZeroOrLessNeverStopTheCamera) {
  ASSERT_TRUE(LoadGroups(Group("enemies_obstacles", Obj(0, 64) + Obj(-64, 64))));
  EXPECT_EQ(Level().firstEnemyObstacle, Vec3(0, 0, 0));
  EXPECT_EQ(Count("enemyObstacle"), 2u);
  EXPECT_EQ(recorder_.problems.size(), 2u);
}

TEST_F(LevelScene, EverySingleTemplateGroupPlacesItsTemplate) {
  // Group name on the left, the spawner's template field on the right. Four groups share
  // verticalMovingPlatform, so the field alone does not tell which group an object came from.
  const std::pair<const char*, const char*> groups[] = {
      {"checkpoint", "checkPointPre"},          {"finish", "finishPre"},
      {"stand_destroy_blocks", "standDestroyPre"}, {"trampoline", "trampOlinePre"},
      {"platform_vertical", "verticalMovingPlatform"}, {"platform_vertical_multiple", "verticalMovingPlatform"},
      {"platform_motor", "verticalMovingPlatform"},    {"platform_motor_big", "verticalMovingPlatform"},
      {"platform_horizontal", "horizontalMovingPlatform"}, {"platform_gravity", "gravityPlatform"},
      {"platform_zigzag", "zigzagMovingPlatform"}};
  std::string body;
  // One object per group, all at pixel (64, 64), which is tile (2, -2). The groups are walked in
  // map order, so placement i belongs to row i of the table.
  for (auto& [group, field] : groups) body += Group(group, Obj(64, 64));
  ASSERT_TRUE(LoadGroups(body));
  // Fatal on a mismatch, because the loop below indexes the placements by the table's size.
  ASSERT_EQ(recorder_.placed.size(), std::size(groups));
  for (size_t i = 0; i < std::size(groups); ++i) {
    EXPECT_EQ(recorder_.placed[i].field, groups[i].second) << groups[i].first;
    EXPECT_EQ(recorder_.placed[i].object->transform().position(), Vec3(2, -2, 0));
  }
}

TEST_F(LevelScene, TheLastTilesetImageNamesTheTileset) {
  std::string map = MapText(Group("coins", Obj(0, 0)));
  // A second image inside the tileset and a second tileset: the last image read wins.
  map.replace(map.find(" </tileset>"), 0, "  <image source=\"Tileset_2.png\" width=\"512\" height=\"224\"/>\n");
  // The replace call above has length 0, so it inserts the extra image in front of the closing
  // tileset tag and leaves the first image in place.
  ASSERT_TRUE(Load(map));
  EXPECT_EQ(Level().mapName, "Tileset_2.png");
}

// The properties element is a direct child of the group and has no x. Were it read as an object,
// the missing position would stop the pass and the coin after it would be lost.
TEST_F(LevelScene, ANonObjectInAGroupIsSkippedNotCopied) {
  ASSERT_TRUE(LoadGroups("<objectgroup id=\"5\" name=\"coins\"><properties><property name=\"a\" value=\"b\"/></properties>" +
                         Obj(64, 96) + "</objectgroup>"));
  EXPECT_EQ(At("coinPre"), (std::vector<Vec3>{{2, -3, 0}}));
}

// --- blocks ---------------------------------------------------------------------------

struct BlockCase {
  const char* group;
  // Name and value pairs in the order they are written to the map; a name may occur twice, which
  // one of the rows relies on.
  std::vector<std::pair<std::string, std::string>> props;
  Block::BLOCK_TYPE type;
  Block::BLOCK_SPRITE_TYPE look;
  Block::ITEM_GENERATE_TYPE item;
};

class BlockSettings : public LevelScene, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockSettings, FollowTheLookAndItemTables) {
  const BlockCase& c = GetParam();
  // A block template whose own look is TYPE_2, so that a kept look shows.
  std::string why;
  // The template has to be stored before the map is loaded, since the spawned block takes its look
  // from it unless a setting replaces it.
  ASSERT_TRUE(engine_.templates().AddFromText(
      "DestroyableBlock", R"({"name": "DestroyableBlock", "components": [{"type": "Block", "currentBlockSpriteType": "TYPE_2"}]})",
      &why))
      << why;
  ASSERT_TRUE(LoadGroups(Group(c.group, Obj(64, 64, c.props))));
  ASSERT_EQ(Count("destroyableBlockPre"), 1u);
  const Block* b = Objects("destroyableBlockPre")[0]->GetComponent<Block>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->currentBlockType, c.type);
  EXPECT_EQ(b->currentBlockSpriteType, c.look);
  EXPECT_EQ(b->currentItemGenerateType, c.item);
}

using BT = Block::BLOCK_TYPE;
using LT = Block::BLOCK_SPRITE_TYPE;
using IT = Block::ITEM_GENERATE_TYPE;
// In destroyable_blocks property "1" sets the look and "2" the item. A missing or unknown look,
// such as "7", gives TYPE_0, and with "1" given twice the later value wins. In bonus_blocks
// property "1" is the item instead, "2" is ignored, and the template's TYPE_2 look is kept. Item
// names are case-sensitive: "Coin" gives NONE.
INSTANTIATE_TEST_SUITE_P(
    Tables, BlockSettings,
    ::testing::Values(BlockCase{"destroyable_blocks", {{"1", "2"}, {"2", "mush"}}, BT::DESTROYABLE_BLOCK, LT::TYPE_2, IT::MUSHROOM},
                      BlockCase{"destroyable_blocks", {{"2", "coin"}}, BT::DESTROYABLE_BLOCK, LT::TYPE_0, IT::COIN},
                      BlockCase{"destroyable_blocks", {{"1", "1"}, {"2", "star"}}, BT::DESTROYABLE_BLOCK, LT::TYPE_1, IT::STAR},
                      BlockCase{"destroyable_blocks", {{"1", "7"}, {"2", "Coin"}}, BT::DESTROYABLE_BLOCK, LT::TYPE_0, IT::NONE},
                      BlockCase{"destroyable_blocks", {{"1", "1"}, {"1", "0"}}, BT::DESTROYABLE_BLOCK, LT::TYPE_0, IT::NONE},
                      BlockCase{"bonus_blocks", {{"1", "flower"}}, BT::BONUS_BLOCK, LT::TYPE_2, IT::FLOWER},
                      BlockCase{"bonus_blocks", {{"2", "star"}}, BT::BONUS_BLOCK, LT::TYPE_2, IT::NONE},
                      BlockCase{"bonus_blocks", {{"1", "Coin"}}, BT::BONUS_BLOCK, LT::TYPE_2, IT::NONE}));

TEST_F(LevelScene, OneBlockPerPropertiesElementAndNoneWithout) {
  std::string twoSets = " <object id=\"3\" x=\"96\" y=\"0\"><properties><property name=\"2\" value=\"coin\"/></properties>"
                        "<properties><property name=\"2\" value=\"star\"/></properties></object>\n";
  ASSERT_TRUE(LoadGroups(Group("destroyable_blocks", Obj(64, 64) + twoSets) + Group("bonus_blocks", Obj(0, 0))));
  // The object with two properties elements yields two blocks at the same tile, 96 / 32 = 3. The
  // plain objects of both groups yield no block, not even a default one.
  EXPECT_EQ(At("destroyableBlockPre"), (std::vector<Vec3>{{3, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(recorder_.problems.size(), 2u) << "both objects without properties are reported";
}

// --- the hidden bonus area --------------------------------------------------------------

TEST_F(LevelScene, HiddenAreaMarkersAndPoints) {
  // The property's value decides, not its name: "a", "b" and "x" are all accepted. "fall" and
  // "spawn" only store a point, "enter" only places a marker, and "exit" does both, so four
  // objects give two markers. The unknown value "door" leaves no marker.
  ASSERT_TRUE(LoadGroups(Group("hidden_bonus_level", Obj(64, 64, {{"a", "enter"}}) + Obj(320, 96, {{"a", "fall"}, {"b", "spawn"}}) +
                                                         Obj(640, 128, {{"x", "exit"}}) + Obj(0, 0, {{"a", "door"}}))));
  EXPECT_EQ(Level().fallPosition, Vec3(10, -3, 0));
  EXPECT_EQ(Level().spawnPosition, Vec3(10, -3, 0));
  EXPECT_EQ(Level().exitPosition, Vec3(20, -4, 0));
  auto markers = Objects("hidenBlockPre");
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0]->transform().position(), Vec3(2, -2, 0));
  EXPECT_EQ(markers[0]->GetComponent<kit::HiddenObject>()->currentType, kit::HiddenObject::TYPE::ENTER);
  EXPECT_EQ(markers[1]->transform().position(), Vec3(20, -4, 0));
  EXPECT_EQ(markers[1]->GetComponent<kit::HiddenObject>()->currentType, kit::HiddenObject::TYPE::EXIT);
}

// These zeros matter beyond this group: the sea's place and width are computed from the fall and
// exit points, whether or not the map has set them.
TEST_F(LevelScene, WithoutAHiddenGroupThePointsStayZero) {
  ASSERT_TRUE(LoadGroups(Group("coins", Obj(64, 64))));
  EXPECT_EQ(Level().fallPosition, Vec3());
  EXPECT_EQ(Level().spawnPosition, Vec3());
  EXPECT_EQ(Level().exitPosition, Vec3());
  EXPECT_EQ(Count("hidenBlockPre"), 0u);
}

// --- enemies and the sea ----------------------------------------------------------------

TEST_F(LevelScene, EnemiesOnePerPropertyAtTheSamePoint) {
  // Each property is an enemy of its own, so "crab" and "saw" on one object share tile (2, 0), and
  // a repeated "snail" counts twice. That makes three snails, one crab and one saw, five in all.
  ASSERT_TRUE(LoadGroups(Group("enemies", Obj(320, 64, {{"a", "snail"}}) + Obj(64, 0, {{"a", "crab"}, {"b", "saw"}}) +
                                              Obj(96, 0, {{"a", "snail"}, {"b", "snail"}}) + Obj(0, 0, {{"a", "Snail"}}) +
                                              Obj(0, 0))));
  EXPECT_EQ(At("snailPre"), (std::vector<Vec3>{{10, -2, 0}, {3, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(At("crabPre"), (std::vector<Vec3>{{2, 0, 0}}));
  EXPECT_EQ(At("sawPre"), (std::vector<Vec3>{{2, 0, 0}}));
  EXPECT_EQ(recorder_.placed.size(), 5u);
  // Only the misspelt kind is reported, and it does not stop the pass. The object without
  // properties passes silently here, unlike in the block groups.
  ASSERT_EQ(recorder_.problems.size(), 1u);
  EXPECT_NE(recorder_.problems[0].reason.find("\"Snail\""), std::string::npos);
}

TEST_F(LevelScene, EveryEnemyKindHasItsTemplate) {
  const char* kinds[] = {"worm", "snail", "frog", "vbird", "cactus", "crab", "octopus", "bird", "chain",
                         "saw", "fireball", "spider", "turtle", "ffish", "hedgehog"};
  const char* fields[] = {"beetlePre", "snailPre", "frogPre", "vBird", "cactusPre", "crabPre", "octoPre", "birdPre",
                          "chainPre", "sawPre", "fireballPre", "spiderPre", "turtlePre", "ffishPre", "hedgehogPre"};
  std::vector<std::pair<std::string, std::string>> props;
  // The repeated name "k" is harmless because the kind is read from the value. One object thus
  // places all kinds, in the order of this list.
  for (const char* k : kinds) props.emplace_back("k", k);
  ASSERT_TRUE(LoadGroups(Group("enemies", Obj(64, 64, props))));
  ASSERT_EQ(recorder_.placed.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(recorder_.placed[i].field, fields[i]) << kinds[i];
    // The layer comes with the placed object; a template put on another layer fails here by name.
    EXPECT_EQ(recorder_.placed[i].object->layer(), 12) << kinds[i] << " is on the enemies' layer";
  }
}

struct SkeletonCase {
  int level;
  const char* field;
};
class SkeletonByLevel : public LevelScene, public ::testing::WithParamInterface<SkeletonCase> {};

// The level is passed along with the map and checked first, so a wrong template below cannot be
// due to the level not having arrived.
TEST_P(SkeletonByLevel, FollowsTheLevelRanges) {
  ASSERT_TRUE(LoadGroups(Group("enemies", Obj(64, 64, {{"a", "skeleton"}})), GetParam().level));
  EXPECT_EQ(Level().levelIndex, GetParam().level);
  ASSERT_EQ(recorder_.placed.size(), 1u);
  EXPECT_EQ(recorder_.placed[0].field, GetParam().field) << "level " << GetParam().level;
}

// Levels 1 to 30 use skeletonPre1, 40 to 50 skeletonPre2 and 60 to 70 skeletonPre3, with both ends
// included. Levels between and outside these ranges fall back to skeletonPre4, as 0, 31, 39, 51
// and 71 show.
INSTANTIATE_TEST_SUITE_P(Ranges, SkeletonByLevel,
                         ::testing::Values(SkeletonCase{0, "skeletonPre4"}, SkeletonCase{1, "skeletonPre1"},
                                           SkeletonCase{30, "skeletonPre1"}, SkeletonCase{31, "skeletonPre4"},
                                           SkeletonCase{39, "skeletonPre4"}, SkeletonCase{40, "skeletonPre2"},
                                           SkeletonCase{50, "skeletonPre2"}, SkeletonCase{51, "skeletonPre4"},
                                           SkeletonCase{60, "skeletonPre3"}, SkeletonCase{70, "skeletonPre3"},
                                           SkeletonCase{71, "skeletonPre4"}));

// The fall point is at tile x 100 and the exit at 140. The water is centred between them, (100 +
// 140) / 2 = 120, and is 140 - 100 + 7 = 47 wide. Three fish on two objects still give a single
// water body.
TEST_F(LevelScene, TheFirstSeaFishMakesOneWaterBodyAcrossTheHiddenArea) {
  ASSERT_TRUE(LoadGroups(Group("hidden_bonus_level", Obj(100 * 32, 64, {{"a", "fall"}}) + Obj(140 * 32, 64, {{"a", "exit"}})) +
                         Group("enemies", Obj(64, 0, {{"a", "sea_fish"}, {"b", "sea_fish"}}) + Obj(96, 0, {{"a", "sea_fish"}}))));
  EXPECT_EQ(Count("fishSeaPre"), 3u);
  auto water = Objects("waterTemplate");
  ASSERT_EQ(water.size(), 1u);
  // Read from the live camera, since the water takes its height from there and not from the fish
  // or the hidden area.
  const float cameraY = Camera::Main()->transform().position().y;
  EXPECT_EQ(water[0]->transform().position(), Vec3(120, cameraY, 0));
  EXPECT_EQ(water[0]->transform().localScale(), Vec3(47, 60, 0));
  EXPECT_TRUE(Level().isSea);
  // In the order checked below, index 0 is the marker of the exit; the fall point places nothing.
  EXPECT_TRUE(Level().isCreateSea);
  // The water body is placed right after the first fish.
  EXPECT_EQ(recorder_.placed[1].field, "fishSeaPre");
  EXPECT_EQ(recorder_.placed[2].field, "waterTemplate");
  EXPECT_TRUE(recorder_.problems.empty());
}

// Groups are handled in map order, so both points are still zero when the fish is met: the centre
// is 0 and the width 0 + 7 = 7. The hidden group that follows does not move or widen the water,
// hence the report. The pass itself goes on.
TEST_F(LevelScene, ASeaFishBeforeTheHiddenGroupMakesASevenWideSeaAtZero) {
  ASSERT_TRUE(LoadGroups(Group("enemies", Obj(64, 0, {{"a", "sea_fish"}})) +
                         Group("hidden_bonus_level", Obj(100 * 32, 64, {{"a", "fall"}}) + Obj(140 * 32, 64, {{"a", "exit"}}))));
  auto water = Objects("waterTemplate");
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water[0]->transform().position().x, 0);
  EXPECT_EQ(water[0]->transform().localScale(), Vec3(7, 60, 0));
  ASSERT_EQ(recorder_.problems.size(), 1u);
  EXPECT_NE(recorder_.problems[0].reason.find("before the \"hidden_bonus_level\""), std::string::npos);
}

TEST_F(LevelScene, NoSeaFishNoSea) {
  ASSERT_TRUE(LoadGroups(Group("enemies", Obj(64, 0, {{"a", "crab"}}))));
  EXPECT_FALSE(Level().isSea);
  EXPECT_FALSE(Level().isCreateSea);
  EXPECT_EQ(Count("waterTemplate"), 0u);
}

// --- malformed maps ---------------------------------------------------------------------

struct MalformedCase {
  const char* what;
  std::string bad;  // the offending group (or top-level element)
  int badLine;      // its line counted from the line of the bad text's first line
};

class MalformedMap : public LevelScene, public ::testing::WithParamInterface<MalformedCase> {};

// The bad text stands between two coins: the first shows that nothing is rolled back, the second
// that no later group is walked. Load still returns true, because the scene itself loads; the
// failure has to be read from LoadFailed.
TEST_P(MalformedMap, StopsThePassAndKeepsWhatWasPlaced) {
  const MalformedCase& c = GetParam();
  std::string map = MapText(Group("coins", Obj(64, 96)) + c.bad + Group("coins", Obj(320, 96)));
  ASSERT_TRUE(Load(map));
  EXPECT_EQ(At("coinPre"), (std::vector<Vec3>{{2, -3, 0}})) << c.what << ": the coin before stays, the one after never comes";
  EXPECT_TRUE(Level().LoadFailed()) << c.what;
  EXPECT_EQ(log_.Count(LogLevel::Error, "the spawn pass stops here"), 1) << c.what;
  ASSERT_FALSE(recorder_.problems.empty());
  // The stopping problem is the last one recorded, as nothing is walked after it.
  const SpawnProblem& p = recorder_.problems.back();
  EXPECT_TRUE(p.stopsPass);
  // The line of the bad text in the map.
  std::string before = map.substr(0, map.find(c.bad));
  int firstLine = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  EXPECT_EQ(p.line, firstLine + c.badLine) << c.what << ": " << p.element << ": " << p.reason;
}

// Positions must be whole numbers in the text: "64.5" is refused and not truncated, and
// 99999999999 does not fit a 32-bit integer. The last four rows leave out the value of a property
// that the group does read.
INSTANTIATE_TEST_SUITE_P(
    Entries, MalformedMap,
    ::testing::Values(
        MalformedCase{"an unnamed top-level layer", "<imagelayer id=\"9\"/>\n", 0},
        MalformedCase{"object without x", Group("coins", " <object id=\"2\" y=\"0\"/>\n"), 1},
        MalformedCase{"fractional x", Group("finish", " <object id=\"2\" x=\"64.5\" y=\"0\"/>\n"), 1},
        MalformedCase{"y out of range", Group("checkpoint", " <object id=\"2\" x=\"0\" y=\"99999999999\"/>\n"), 1},
        MalformedCase{"block look without value",
                      Group("destroyable_blocks", " <object id=\"2\" x=\"0\" y=\"0\">\n<properties><property name=\"1\"/></properties></object>\n"), 2},
        MalformedCase{"bonus item without value",
                      Group("bonus_blocks", " <object id=\"2\" x=\"0\" y=\"0\">\n<properties><property name=\"1\"/></properties></object>\n"), 2},
        MalformedCase{"hidden property without value",
                      Group("hidden_bonus_level", " <object id=\"2\" x=\"0\" y=\"0\">\n<properties><property name=\"a\"/></properties></object>\n"), 2},
        MalformedCase{"enemy property without value",
                      Group("enemies", " <object id=\"2\" x=\"0\" y=\"0\">\n<properties><property name=\"a\"/></properties></object>\n"), 2}));

TEST_F(LevelScene, AMapTheLoaderRefusesPlacesNothingAndSaysWhere) {
  // The map loader reads positions too; what it cannot read never reaches the spawner.
  std::string map = MapText(Group("coins", Obj(64, 96)) + Group("finish", " <object id=\"2\" x=\"ab\" y=\"0\"/>\n"));
  ASSERT_TRUE(Load(map));
  EXPECT_TRUE(Level().LoadFailed());
  // The coin before the bad object is missing too, because the refusal comes before the pass
  // begins. A map that fails during the pass keeps what came earlier.
  EXPECT_TRUE(recorder_.placed.empty());
  ASSERT_EQ(recorder_.problems.size(), 1u);
  EXPECT_TRUE(recorder_.problems[0].stopsPass);
  EXPECT_GT(recorder_.problems[0].line, 0);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tile map not loaded"));
}

// Bonus blocks read only property "1", so a "2" without a value is no error. Its properties
// element still yields a block, and the coin shows that the walk reached the next group.
TEST_F(LevelScene, ABonusPropertyNotReadAsASettingNeedsNoValue) {
  ASSERT_TRUE(LoadGroups(Group("bonus_blocks", " <object id=\"2\" x=\"0\" y=\"0\"><properties><property name=\"2\"/></properties></object>\n") +
                         Group("coins", Obj(64, 64))));
  EXPECT_FALSE(Level().LoadFailed());
  EXPECT_EQ(Count("destroyableBlockPre"), 1u);
  EXPECT_EQ(Count("coinPre"), 1u);
}

}  // namespace
}  // namespace tr::game::testing
