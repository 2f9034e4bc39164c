// Background themes by tileset, the bonus backdrop and the picture scaling.
#include <filesystem>
#include <fstream>

#include "engine/core/EngineSettings.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/core/headless/NullRenderer.h"
#include "game/level/BackgroundManager.h"
#include "game/level/ScaleBackground.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {
namespace {

using Style = BackgroundManager::BACKGROUND_STYLE;

// Start loads a map with the given tileset image and runs one frame, in which the manager picks
// its pictures. Far and Near then read the two layers' sprites, so Start has to come first in each
// test.
class Backgrounds : public LevelScene {
 protected:
  // Returns void because the ASSERT macros need it. A sea fish among the enemies is what makes the
  // level a sea level.
  void Start(const std::string& image, bool sea = false) {
    std::string groups = Group("coins", Obj(0, 0));
    if (sea) groups += Group("enemies", Obj(0, 0, {{"a", "sea_fish"}}));
    ASSERT_TRUE(Load(MapText(groups, image)));
    runner_.RunFrames(1);
    manager_ = GameManager::_background.Get();
    ASSERT_NE(manager_, nullptr);
  }
  std::string Far() const { return manager_->layerBg[0]->sprite; }
  std::string Near() const { return manager_->layerBg[1]->sprite; }
  Runner runner_{engine_};
  BackgroundManager* manager_ = nullptr;
};

struct ThemeCase {
  const char* image;
  const char* far;
  const char* near;
  Style style;
};

class ThemeTable : public Backgrounds, public ::testing::WithParamInterface<ThemeCase> {};

// The theme is chosen from the map's image name alone, and isLoad tells that the choice has been
// made.
TEST_P(ThemeTable, TheTilesetPicksThePictures) {
  const ThemeCase& c = GetParam();
  Start(c.image);
  EXPECT_TRUE(manager_->isLoad);
  EXPECT_EQ(Far(), c.far);
  EXPECT_EQ(Near(), c.near);
  EXPECT_EQ(manager_->currentStyle, c.style);
}

INSTANTIATE_TEST_SUITE_P(
    Tilesets, ThemeTable,
    ::testing::Values(ThemeCase{"Tileset_1.png", "backgrounds:desert_far", "backgrounds:desert_near", Style::DESERT1},
                      ThemeCase{"Tileset_2.png", "backgrounds:forest_far", "backgrounds:forest_near", Style::RAIN_FOREST},
                      ThemeCase{"Tileset_3.png", "backgrounds:west_far", "backgrounds:west_near", Style::WILLWEST},
                      // The castle has no near picture: the scene's stays.
                      ThemeCase{"Tileset_5.png", "backgrounds:castle_far", "backgrounds:desert_near", Style::CASTLE}));

TEST_F(Backgrounds, AnUnknownTilesetChangesNothingAndIsNotLookedAtAgain) {
  Start("Tileset_2.png");
  // While isLoad is set the manager does not look at the map name, so the style put in by hand
  // stays.
  manager_->isLoad = true;
  Level().mapName = "Other.png";
  manager_->currentStyle = Style::UNDER;
  runner_.RunFrames(2);
  EXPECT_EQ(manager_->currentStyle, Style::UNDER);

  // Clearing the flag asks for a new choice. An unknown name leaves pictures and style alone but
  // still sets the flag, so the known name given afterwards comes too late. The made-up sprite
  // name would show any write to the far layer.
  manager_->isLoad = false;
  manager_->layerBg[0]->sprite = "x:far";
  runner_.RunFrames(1);
  EXPECT_TRUE(manager_->isLoad);
  EXPECT_EQ(Far(), "x:far");
  EXPECT_EQ(manager_->currentStyle, Style::UNDER);
  Level().mapName = "Tileset_1.png";
  runner_.RunFrames(1);
  EXPECT_EQ(Far(), "x:far") << "chosen once per level";
}

// The bonus backdrop covers both layers, and the revert brings back the pictures of the level's
// own theme.
TEST_F(Backgrounds, TheBonusBackdropAndBack) {
  Start("Tileset_2.png");
  manager_->ChangeBackground();
  EXPECT_EQ(Far(), "backgrounds:bonus");
  EXPECT_EQ(Near(), "backgrounds:bonus");
  manager_->RevertBackground();
  EXPECT_EQ(Far(), "backgrounds:forest_far");
  EXPECT_EQ(Near(), "backgrounds:forest_near");
  manager_->RevertBackground();  // a respawn without a visit: no visible change
  EXPECT_EQ(Far(), "backgrounds:forest_far");
}

TEST_F(Backgrounds, InASeaLevelOnlyTheFarLayerShowsTheSea) {
  Start("Tileset_1.png", true);
  // The same call that shows the bonus backdrop elsewhere picks the sea here and leaves the near
  // layer as it was.
  manager_->ChangeBackground();
  EXPECT_EQ(Far(), "backgrounds:sea");
  EXPECT_EQ(Near(), "backgrounds:desert_near");
}

TEST_F(Backgrounds, ACastleRevertRestoresTheFarLayerOnly) {
  Start("Tileset_5.png");
  manager_->ChangeBackground();
  manager_->RevertBackground();
  EXPECT_EQ(Far(), "backgrounds:castle_far");
  // The castle theme has no near picture to put back, so the near layer keeps what the bonus visit
  // gave it.
  EXPECT_EQ(Near(), "backgrounds:bonus");
}

TEST(ScaleBackground, ResizeCoversTheViewPlusDelta) {
  // A 20 x 10 unit picture (640 x 320 pixels) in an asset folder of its own.
  std::filesystem::path assets = std::filesystem::path(::testing::TempDir()) / "level_resize_assets";
  std::filesystem::create_directories(assets / "sprites");
  std::ofstream(assets / "sprites" / "pic.json") << R"({"frames": {"p": {"x": 0, "y": 0, "w": 640, "h": 320}}})";
  EngineSettings settings;
  settings.assetFolder = assets;
  Engine engine(settings);
  // At 1920 x 1080 a camera of orthographic size 5 sees 10 units in height and 10 * 16 / 9 = 17.78
  // in width.
  static_cast<NullRenderer&>(engine.headlessRenderer()).SetSize(1920, 1080);
  GameObject& cam = engine.scene().CreateObject("cam");
  cam.AddComponent<Camera>().orthographicSize = 5;
  GameObject& pic = engine.scene().CreateObject("pic");
  // The old scale must not enter the result: Resize sets the scale and does not multiply it.
  pic.transform().SetLocalScale({3, 3, 3});
  pic.AddComponent<SpriteRenderer>().sprite = "pic:p";
  pic.AddComponent<ScaleBackground>().Resize();
  // The view over the picture, plus a delta of 0.1: 17.78 / 20 + 0.1 = 0.989 across and 10 / 10 +
  // 0.1 = 1.1 up. The axes are scaled apart, so the picture may be stretched, and z becomes 1.
  EXPECT_NEAR(pic.transform().localScale().x, 0.989, 1e-3);
  EXPECT_NEAR(pic.transform().localScale().y, 1.1, 1e-6);
  EXPECT_EQ(pic.transform().localScale().z, 1);
}

// Without a sprite there is no picture size to divide by, so Resize leaves the scale at 3. This
// scene has no camera added either.
TEST(ScaleBackground, WithoutASpriteRendererNothingChanges) {
  Engine engine;
  GameObject& pic = engine.scene().CreateObject("pic");
  pic.transform().SetLocalScale({3, 3, 3});
  pic.AddComponent<ScaleBackground>().Resize();
  EXPECT_EQ(pic.transform().localScale(), Vec3(3, 3, 3));
}

}  // namespace
}  // namespace tr::game::testing
