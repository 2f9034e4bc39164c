// The scene levels' map: chained unlocking and stars from the store, the tap rule, the
// camera's opening place, dragging inside the map, and a level that is not in the game.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/CameraControls.h"
#include "game/progress/LevelSelectionLogic.h"
#include "game/progress/SaveLevel.h"
#include "support/game/FlowWorld.h"

namespace tr::game::testing {
namespace {

// Five icons 4 units apart on y = 0 (each 2 x 2 units), level 0 open in the scene; the
// camera at (8, 0) over a map from (-10, -8) to (40, 8); the view is 20 x 11.25 units,
// 64 pixels a unit at 1280 x 720.
std::string MapScene(const std::string& mode, const std::string& defaultPosition = "[0, 0, 0]") {
  std::ostringstream icons, list;
  for (int i = 0; i < 5; ++i) {
    icons << R"(, {"name": "LV)" << i << R"(", "position": [)" << 4 * i
          << R"(, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "t:icon"}], "children": [
           {"name": "Stats", "components": [{"type": "SpriteRenderer", "sprite": "t:badge"}]}]})";
    list << (i ? ", " : "") << R"({"LevelObject": "LV)" << i << R"(", "Stats": "LV)" << i << R"(/Stats",
           "LevelIndex": )" << i << R"(, "unlocked": )" << (i == 0 ? "true" : "false") << R"(,
           "levelSettings.LevelUnlocked": "t:open", "levelSettings.LevelLocked": "t:locked",
           "levelSettings.OneStar": "t:1", "levelSettings.TwoStars": "t:2", "levelSettings.ThreeStars": "t:3"})";
  }
  return R"([{"name": "Main Camera", "tag": "MainCamera", "position": [8, 0, -10], "components": [
               {"type": "Camera", "orthographicSize": 5.625, "aspect": 1.7777778},
               {"type": "CameraControls", "cameraPosition": ")" + mode + R"(", "defaultPosition": )" +
         defaultPosition + R"(, "mapMin": [-10, -8], "mapMax": [40, 8]}]},
             {"name": "Map", "components": [{"type": "LevelSelectionLogic", "levelList": [)" + list.str() +
         "]}]}" + icons.str() + "]";
}

class LevelSelectionTest : public FlowWorld {
 protected:
  LevelSelectionTest() {
    for (int i = 0; i < 5; ++i) WriteEmptyScene("LV" + std::to_string(i));
  }
  ::testing::AssertionResult OpenMap(const std::string& mode = "SaveCurrent", const std::string& at = "[0, 0, 0]") {
    WriteScene("SelectLevel", MapScene(mode, at));
    return Open("SelectLevel");
  }
  LevelSelectionLogic& Map() { return *engine_.scene().FindObjectOfType<LevelSelectionLogic>(); }
  Vec3 CameraAt() { return engine_.scene().Find("Main Camera")->transform().position(); }
  // The view pixel over a world point (1280 x 720, the camera where it is now).
  Vec2 PixelOf(Vec2 world) {
    const Vec3 c = CameraAt();
    return {(world.x - c.x + 10) * 64, (c.y + 5.625f - world.y) * 64};
  }
  Vec2 PixelOfLevel(int i) { return PixelOf({4.0f * i, 0}); }
  void Finish(int level, int stars) {
    SaveLevel::SetBool(engine_.prefs(), "isFinished" + std::to_string(level), true);
    engine_.prefs().SetInt("startsCount" + std::to_string(level), stars);
  }
  // What each icon shows: "open" or "locked", and its badge ("-" when hidden).
  std::string Icons() {
    std::string out;
    for (int i = 0; i < 5; ++i) {
      const LevelList& level = Map().levelList[static_cast<size_t>(i)];
      const SpriteRenderer* badge = level.Stats.Get();
      out += (i ? " " : "") + level.LevelObject->sprite.substr(2) + "/" +
             (badge->gameObject().activeSelf() ? badge->sprite.substr(2) : "-");
    }
    return out;
  }
  // Held for `frames` frames, then released, all at one pixel.
  void Press(Vec2 at, int frames) {
    input_.PointerPress(at);
    Frames(frames);
    input_.PointerRelease(at);
    Frame();
  }
};

TEST_F(LevelSelectionTest, FinishedLevelsOpenTheNextAndShowTheirStars) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> finished;  // level, stars
    const char* icons;
  };
  const Case cases[] = {
      {"fresh", {}, "open/badge locked/- locked/- locked/- locked/-"},
      {"first won", {{0, 3}}, "open/3 open/badge locked/- locked/- locked/-"},
      {"chain of three", {{0, 1}, {1, 2}, {2, 3}}, "open/1 open/2 open/3 open/badge locked/-"},
      // A finished level opens the next even when it is locked itself; its own badge stays hidden.
      {"gap", {{0, 2}, {2, 3}}, "open/2 open/badge locked/- open/badge locked/-"},
      {"stars out of range", {{0, 0}, {1, 4}}, "open/badge open/badge open/badge locked/- locked/-"},
      {"last level", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 2}}, "open/3 open/3 open/3 open/3 open/2"},
  };
  for (const Case& c : cases) {
    for (const auto& e : engine_.prefs().Entries()) engine_.prefs().DeleteKey(e.key);
    for (auto [level, stars] : c.finished) Finish(level, stars);
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(Icons(), c.icons) << c.name;
  }
}

TEST_F(LevelSelectionTest, OnlyAStoredOneMeansFinishedAndMissingKeysKeepTheScenes) {
  engine_.prefs().SetInt("isFinished0", 2);
  engine_.prefs().SetInt("startsCount0", 3);
  ASSERT_TRUE(OpenMap());
  EXPECT_FALSE(Map().levelList[0].isFinished);
  EXPECT_EQ(Map().levelList[0].starsCount, 3);
  EXPECT_EQ(Icons(), "open/badge locked/- locked/- locked/- locked/-");
  EXPECT_TRUE(Map().levelList[0].unlocked) << "open in the scene, no key says otherwise";
}

// A tap is a press shorter than 0.25 s released on an open icon.
TEST_F(LevelSelectionTest, ATapOnAnOpenIconLoadsItsLevelAndSavesTheCamera) {
  Finish(0, 3);
  ASSERT_TRUE(OpenMap());
  Frame();
  Press(PixelOfLevel(2), 5);  // locked
  Press(PixelOf({2, 0}), 5);  // between two icons
  Press(PixelOfLevel(1), 15);  // 0.25 s: too long for a tap
  Frames(3);
  EXPECT_EQ(SceneName(), "SelectLevel");
  EXPECT_FALSE(Map().text);
  EXPECT_FALSE(engine_.prefs().HasKey("currentCamPos"));

  const Vec3 camera = CameraAt();
  Press(PixelOfLevel(1), 14);
  EXPECT_TRUE(Map().text);
  EXPECT_EQ(SaveLevel::GetVector3(engine_.prefs(), "currentCamPos"), camera);
  EXPECT_EQ(SaveLevel::GetFloatArray(engine_.prefs(), "currentCamPos").size(), 3u) << "three floats";
  Frames(3);
  EXPECT_EQ(SceneName(), "LV1");
}

// The screen's buttons lie over the map: a tap on one is not also a tap on the level below.
TEST_F(LevelSelectionTest, ATapOnAButtonOverAnIconIsTheButtonsAlone) {
  std::string scene = MapScene("SaveCurrent");
  scene.insert(scene.size() - 1, R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [128, 360],
         "sizeDelta": [100, 100]},
        {"type": "Image"}, {"type": "Button", "target": "Canvas/Back", "component": "LoadNewScene",
                            "method": "LoadAnyScene", "textArgument": "Menu"},
        {"type": "LoadNewScene"}]}]})");
  WriteScene("SelectLevel", scene);
  WriteEmptyScene("Menu");
  ASSERT_TRUE(Open("SelectLevel"));
  Frame();
  Tap(PixelOfLevel(0));
  Frames(3);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_FALSE(engine_.prefs().HasKey("currentCamPos")) << "the level under the button did not open";
}

TEST_F(LevelSelectionTest, ATapOnOverlappingOpenIconsStartsBothLoads) {
  Finish(0, 1);
  ASSERT_TRUE(OpenMap());
  engine_.scene().Find("LV1")->transform().SetPosition({1, 0, 0});  // over half of LV0
  for (const char* name : {"LV0", "LV1"}) assets_.Write(std::string("scenes/") + name + ".json", "x");  // broken
  Frame();
  Tap(PixelOf({0.5f, 0}));
  Frames(3);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"LV0\""));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"LV1\""));
}

// Until a level's scene ships, its icon leads nowhere: the map says so and goes on.
TEST_F(LevelSelectionTest, ALevelNotInTheGameIsLoggedAndTheMapGoesOn) {
  Finish(0, 2);
  ASSERT_TRUE(OpenMap());
  std::filesystem::remove(assets_ / "scenes/LV1.json");
  Frame();
  Tap(PixelOfLevel(1));
  Frames(5);
  EXPECT_EQ(SceneName(), "SelectLevel");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"LV1\""));
  EXPECT_FALSE(Map().text) << "no loading text for a load that never started";

  assets_.Write("scenes/LV1.json", "{broken");
  Tap(PixelOfLevel(1));
  Frames(5);
  EXPECT_EQ(SceneName(), "SelectLevel");
  EXPECT_FALSE(Map().text) << "a load that failed takes the text down again";

  Tap(PixelOfLevel(0));
  Frames(3);
  EXPECT_EQ(SceneName(), "LV0");
}

struct CameraCase {
  const char* name;
  const char* mode;
  const char* defaultPosition;
  std::vector<int> finished;
  bool savedPlace;  // "currentCamPos" = (20, 3, 99)
  Vec3 opensAt;
  friend void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }
};

class LevelSelectionCamera : public LevelSelectionTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(LevelSelectionCamera, OpensWhereItsModeSays) {
  const CameraCase& c = GetParam();
  for (int level : c.finished) Finish(level, 3);
  if (c.savedPlace) SaveLevel::SetVector3(engine_.prefs(), "currentCamPos", {20, 3, 99});
  ASSERT_TRUE(OpenMap(c.mode, c.defaultPosition));
  Frame();
  EXPECT_EQ(CameraAt(), c.opensAt);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LevelSelectionCamera,
    ::testing::Values(
        CameraCase{"SavedPlaceKeepsTheCamerasDepth", "SaveCurrent", "[0, 0, 0]", {}, true, {20, 2.375f, -10}},
        CameraCase{"NoSavedPlaceStaysPut", "SaveCurrent", "[0, 0, 0]", {}, false, {8, 0, -10}},
        CameraCase{"TheScenesDefaultWithoutASavedPlace", "SaveCurrent", "[16, -1, 5]", {}, false, {16, -1, -10}},
        CameraCase{"NextAfterTheLastFinished", "WithNextLevel", "[0, 0, 0]", {0, 1}, true, {8, 0, -10}},
        CameraCase{"NextAfterAGap", "WithNextLevel", "[0, 0, 0]", {0, 3}, true, {16, 0, -10}},
        CameraCase{"NothingFinishedStaysPut", "WithNextLevel", "[0, 0, 0]", {}, true, {8, 0, -10}},
        // The left edge of the map is at -10: the view's centre cannot come closer than 10.
        CameraCase{"HeldInsideTheMap", "SaveCurrent", "[-30, -30, 0]", {}, false, {0, -2.375f, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelectionTest, DraggingMovesTheMapWithTheFingerUpToItsEdges) {
  ASSERT_TRUE(OpenMap());
  Frame();
  input_.PointerPress({640, 360});
  Frame();
  input_.PointerMove({512, 424});  // 2 units left and 1 down: the view goes right and up
  Frame();
  EXPECT_EQ(CameraAt(), (Vec3{10, 1, -10}));
  input_.PointerMove({-5000, 5000});
  Frame();
  EXPECT_EQ(CameraAt(), (Vec3{30, 2.375f, -10})) << "the right and top edges of the map";
  input_.PointerRelease({-5000, 5000});
  Frame();
  input_.PointerMove({640, 360});
  Frame();
  EXPECT_EQ(CameraAt(), (Vec3{30, 2.375f, -10})) << "a pointer that is not held moves nothing";
  EXPECT_FALSE(Map().text) << "a long drag is no tap";
}

}  // namespace
}  // namespace tr::game::testing
