// The level loader's creation step, the map build under its object and LoadMap again.
#include "engine/core/Objects.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/physics/Collider2D.h"
#include "kit/Trap.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {
namespace {

// Starts levels from small map texts and checks what the loader leaves behind: the children under
// its own transform, the colliders and copies reported to the recorder, the problems and the log
// lines. Tests that go through LoadGroups build the text they hand in, while the first two load
// the scene directly and so depend on the stored level number. The shared terrain has three
// objects but yields two colliders, because the one typed NoCollider is skipped. A successful
// scene load does not mean a successful level start, so LoadFailed is checked separately.
const std::string kTerrain =
    "<objectgroup id=\"3\" name=\"physics\">\n"
    " <object id=\"10\" name=\"floor\" x=\"0\" y=\"288\" width=\"128\" height=\"32\"/>\n"
    " <object id=\"11\" name=\"step\" x=\"160\" y=\"256\"><polygon points=\"0,0 32,0 32,32\"/></object>\n"
    " <object id=\"12\" name=\"deco\" type=\"NoCollider\" x=\"0\" y=\"0\" width=\"32\" height=\"32\"/>\n"
    "</objectgroup>\n";

TEST_F(LevelScene, TheStoredLevelNamesTheMapResource) {
  // Load is bypassed, so no external map is set and the stored 12 turns into the resource name
  // Level12.
  engine_.prefs().SetInt("CurrentLevel", 12);
  std::string why;
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game", &why)) << why;
  EXPECT_EQ(Level().levelIndex, 12);
  EXPECT_EQ(Level().MapLabel(), "Level12");
  // No such resource ships: the loader says so and the level has neither terrain nor objects.
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "no text resource \"Level12\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Tile map not loaded"));
  EXPECT_TRUE(Level().LoadFailed());
  EXPECT_EQ(Level().transform().childCount(), 0);
}

TEST_F(LevelScene, WithoutAStoredLevelLevelZeroIsLoaded) {
  // The key is deleted rather than set to 0, so this covers the default used when nothing is
  // stored.
  engine_.prefs().DeleteKey("CurrentLevel");
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  EXPECT_EQ(Level().levelIndex, 0);
  EXPECT_EQ(Level().MapLabel(), "Level0");
}

TEST_F(LevelScene, AMapWithoutTrapWarnsOnceNamingIt) {
  ASSERT_TRUE(LoadGroups(kTerrain));
  EXPECT_EQ(log_.Count(LogLevel::Warning, "There's no Layer \"trap\" in tile map."), 1);
  // The shorter text matches a warning about any layer, so one hit here and one above mean that
  // "trap" is the only layer complained about.
  EXPECT_EQ(log_.Count(LogLevel::Warning, "There's no Layer"), 1);
  EXPECT_FALSE(Level().LoadFailed());
  // A layer the map lacks is still reported, with zero colliders.
  EXPECT_EQ(recorder_.colliders, (std::vector<std::pair<std::string, int>>{{"physics", 2}, {"trap", 0}}));
}

// Found by fuzzing: an object this far away made Clipper throw out of the level start
// (with an offset) or handed the physics a collider of infinities. Now the start fails with
// the object and its line, and the rest of the map is still built and spawned.
TEST_F(LevelScene, AColliderOutOfRangeFailsTheStartNamingTheObject) {
  ASSERT_TRUE(LoadGroups(kTerrain +
                         "<objectgroup id=\"4\" name=\"trap\">\n"
                         " <object id=\"20\" name=\"far\" x=\"1111111111111111111111111111111128\" y=\"0\" width=\"32\" height=\"32\"/>\n"
                         "</objectgroup>\n" +
                         Group("coins", Obj(64, 64))));
  EXPECT_TRUE(Level().LoadFailed());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Colliders of layer \"trap\" not built"));
  // The failed layer reports zero, just as an absent one does, and physics keeps its two.
  EXPECT_EQ(recorder_.colliders, (std::vector<std::pair<std::string, int>>{{"physics", 2}, {"trap", 0}}));
  ASSERT_EQ(recorder_.problems.size(), 1u);
  const SpawnProblem& p = recorder_.problems[0];
  EXPECT_EQ(p.element, "<object name=\"far\">");
  EXPECT_EQ(p.line, 26);
  EXPECT_NE(p.reason.find("farther than the 16777216 map pixels"), std::string::npos) << p.reason;
  EXPECT_TRUE(p.stopsPass);
  // The coin is placed although the problem has stopsPass set, so that flag does not end the whole
  // level start.
  EXPECT_EQ(Count("coinPre"), 1u);
  EXPECT_EQ(Level().transform().Find("trap"), nullptr);
}

TEST_F(LevelScene, TheLoaderObjectHoldsTilesAndCollidersButNoSpawnedObject) {
  ASSERT_TRUE(LoadGroups(kTerrain + "<objectgroup id=\"4\" name=\"trap\"><object id=\"20\" name=\"spikes\" x=\"64\" y=\"256\" width=\"32\" height=\"32\"/></objectgroup>\n" +
                         Group("coins", Obj(64, 64))));
  Transform& level = Level().transform();
  std::vector<std::string> names;
  for (Transform* c : level.children()) names.push_back(c->gameObject().name);
  EXPECT_EQ(names, (std::vector<std::string>{"ground", "physics", "trap"}));
  EXPECT_NE(level.Find("ground")->gameObject().GetComponent<MeshRenderer>(), nullptr);
  GameObject& trap = level.Find("trap")->gameObject();
  ASSERT_EQ(trap.transform().childCount(), 1);
  GameObject& spikes = trap.transform().GetChild(0).gameObject();
  EXPECT_EQ(spikes.name, "spikes");
  EXPECT_EQ(spikes.layer(), 0) << "on Default: no controller stands on it, so the player can enter it";
  ASSERT_NE(spikes.GetComponent<Collider2D>(), nullptr);
  EXPECT_TRUE(spikes.GetComponent<Collider2D>()->isTrigger);
  EXPECT_NE(spikes.GetComponent<kit::Trap>(), nullptr) << "marked deadly";
  for (Transform* c : level.Find("physics")->children())
    EXPECT_EQ(c->gameObject().GetComponent<kit::Trap>(), nullptr) << c->gameObject().name << " is terrain";
  GameObject* coin = Objects("coinPre").at(0);
  EXPECT_EQ(coin->transform().parent(), nullptr) << "spawned objects stand free";
}

TEST_F(LevelScene, LoadMapAgainRebuildsTheMapAndKeepsTheFirstRunsObjects) {
  ASSERT_TRUE(LoadGroups(kTerrain + Group("coins", Obj(64, 64))));
  std::vector<GameObject*> firstChildren;
  for (Transform* c : Level().transform().children()) firstChildren.push_back(&c->gameObject());
  // The raw pointers would dangle once the rebuild destroys the children. A Ref tests false when
  // its object is gone, so the handles are made while the objects are still alive.
  std::vector<Ref<GameObject>> old(firstChildren.begin(), firstChildren.end());
  Runner runner(engine_);
  runner.RunFrames(1);
  // The external map set by Load stays in force until the fixture is torn down, so this second run
  // reads the same text.
  Level().LoadMap();
  runner.RunFrames(1);  // destroys are done at the end of the frame
  for (const auto& r : old) EXPECT_FALSE(r) << "the first build's children are gone";
  EXPECT_EQ(Level().transform().childCount(), 2) << "tiles and physics built anew";
  // The recorder is not cleared between runs, and Count skips entries whose object is gone. Two
  // therefore means that both coins are alive, not merely that two were placed.
  EXPECT_EQ(Count("coinPre"), 2u) << "the coin of the first run stays, the second run adds one";
}

}  // namespace
}  // namespace tr::game::testing
