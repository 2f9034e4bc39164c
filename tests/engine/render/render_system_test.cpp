#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/common/TempFolder.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// An asset folder with two atlases "a" and "b": frame "box" is 32 x 64 pixels at (0, 0),
// pivot at its bottom centre.
EngineSettings WithAtlases(const test::TempFolder& dir) {
  for (const char* atlas : {"a", "b"})
    dir.Write("sprites/" + std::string(atlas) + ".json",
              R"({"frames": {"box": {"x": 0, "y": 0, "w": 32, "h": 64, "px": 0.5, "py": 0}}})");
  return EngineSettings{dir.path()};
}

class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() : engine(WithAtlases(assets)) {
    GameObject& cam = engine.scene().CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    camera->orthographicSize = 5;  // 10 units tall: 72 px a unit in a 1280 x 720 view
    camera->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
  }
  SpriteRenderer& Sprite(const std::string& name, Vec3 at, int order = 0) {
    GameObject& go = engine.scene().CreateObject(name);
    go.transform().SetPosition(at);
    auto& s = go.AddComponent<SpriteRenderer>();
    s.sprite = name;
    s.sortingOrder = order;
    return s;
  }
  const std::vector<test::RecordingRenderer::Call>& Draw() {
    engine.scene().System<RenderSystem>().Draw(r);
    return r.calls;
  }

  test::TempFolder assets{"render"};
  Engine engine;
  Camera* camera = nullptr;
  test::RecordingRenderer r;
};

TEST_F(RenderSystemTest, ProjectsASpriteAroundItsPivotIntoViewPixels) {
  SpriteRenderer& s = Sprite("a:box", {1, 0, 0});
  s.color = Color{1, 0, 0, 0.5f};
  auto& calls = Draw();
  EXPECT_EQ(r.clear, camera->backgroundColor);
  ASSERT_EQ(calls.size(), 1u);
  const auto& v = calls[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  // 1 x 2 units, bottom centre at world (1, 0): the view centre is (640, 360).
  EXPECT_FLOAT_EQ(v[0].position.x, 640 + 72 * 0.5f);
  EXPECT_FLOAT_EQ(v[0].position.y, 360 - 72 * 2);
  EXPECT_FLOAT_EQ(v[2].position.x, 640 + 72 * 1.5f);
  EXPECT_FLOAT_EQ(v[2].position.y, 360);
  EXPECT_EQ(v[0].uv, Vec2(0, 0));         // top-left of the frame
  EXPECT_EQ(v[2].uv, Vec2(0.5f, 1.0f));   // 32 x 64 of a 64 x 64 image
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 0);
  EXPECT_EQ(v[0].a, 128);
}

TEST_F(RenderSystemTest, FlipXMirrorsAboutTheObjectOrigin) {
  Sprite("a:box", {0, 0, 0}).flipX = true;
  auto& calls = Draw();
  ASSERT_EQ(calls.size(), 1u);
  const auto& v = calls[0].vertices;
  EXPECT_FLOAT_EQ(v[0].position.x, 640 + 36);  // the left corner went right
  EXPECT_EQ(v[0].uv, Vec2(0, 0));              // and keeps its texel
}

TEST_F(RenderSystemTest, BatchesRunsOfOneTextureInSortingOrder) {
  Sprite("a:box", {0, 0, 0}, 2);
  Sprite("b:box", {1, 0, 0}, 1);
  Sprite("a:box", {2, 0, 0}, 0);
  Sprite("a:box", {3, 0, 0}, 0);
  auto& calls = Draw();
  // Order 0: two "a" sprites in one call; then order 1 ("b"); then order 2 ("a" again).
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].vertices.size(), 8u);
  EXPECT_EQ(calls[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  EXPECT_NE(calls[1].texture, calls[0].texture);
  EXPECT_EQ(calls[2].texture, calls[0].texture);
  EXPECT_EQ(engine.scene().System<RenderSystem>().LastFrame().sprites, 4);
}

TEST_F(RenderSystemTest, SkipsSpritesOutsideTheViewAndInactiveOnes) {
  Sprite("a:box", {0, 0, 0});
  Sprite("a:box", {40, 0, 0});  // the view reaches 8.9 units either side
  Sprite("a:box", {0, 0, 0}).gameObject().SetActive(false);
  Sprite("a:box", {0, 0, 0}).SetEnabled(false);
  Sprite("a:nope", {0, 0, 0});  // unknown frame: logged by the atlas, not drawn
  camera->transform().SetPosition({0, 0, -10});
  auto& calls = Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].vertices.size(), 4u);
  EXPECT_EQ(engine.scene().System<RenderSystem>().LastFrame().culledSprites, 1);
}

TEST_F(RenderSystemTest, AMeshIsOneCallWithOnlyItsVisibleTriangles) {
  GameObject& go = engine.scene().CreateObject("Tiles");
  auto& m = go.AddComponent<MeshRenderer>();
  m.texture = "tiles.png";
  m.color = Color{0, 1, 0, 1};
  // Two unit quads: one at the origin, one far to the right.
  for (float x0 : {0.0f, 100.0f}) {
    int b = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {{x0, 1}, {x0 + 1, 1}, {x0 + 1, 0}, {x0, 0}});
    m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  Sprite("a:box", {0, 0, 0}, 1);
  auto& calls = Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(calls[0].vertices[0].g, 255);
  EXPECT_EQ(calls[0].vertices[0].r, 0);
  EXPECT_EQ(r.loaded[calls[0].texture.id - 1], (engine.resources().assetFolder() / "tiles.png").string());

  m.indices.push_back(99);  // malformed: not drawn (and reported once)
  EXPECT_EQ(Draw().size(), 1u);
}

// A map from outside the asset folder has its tile images read under its own resource
// folder: the mesh names it as its texture root. Nothing outside that folder is read, not
// through "..", an absolute path or a symbolic link; and a root-less mesh keeps the asset
// folder.
TEST_F(RenderSystemTest, AMeshWithATextureRootReadsOnlyInsideThatFolder) {
  test::TempFolder project{"render-project"};
  project.Write("tilesets/ground.png", "not read by the recording renderer");
  assets.Write("secret.png", "outside the project");
  fs::create_directories(project / "linked");
  fs::create_symlink(assets / "secret.png", project / "linked/secret.png");
  fs::create_directory_symlink(assets.path(), project / "assets-link");
  const std::string root = project.path().string();
  const std::string inRoot = fs::canonical(project / "tilesets/ground.png").string();
  const std::string inAssets = (assets / "tiles.png").string();
  const struct {
    std::string root, texture, loads;  // loads: the file handed to the renderer, empty for none
  } cases[] = {
      {root, "tilesets/ground.png", inRoot},
      {root, "tilesets/missing.png", ""},
      {root, "../" + assets.path().filename().string() + "/secret.png", ""},
      {root, (assets / "secret.png").string(), ""},
      {root, "linked/secret.png", ""},
      {root, "assets-link/secret.png", ""},
      {"", "tiles.png", inAssets},
  };
  GameObject& go = engine.scene().CreateObject("Tiles");
  auto& m = go.AddComponent<MeshRenderer>();
  m.vertices = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.indices = {0, 1, 2, 0, 2, 3};
  for (const auto& c : cases) {
    m.textureRoot = c.root;
    m.texture = c.texture;
    r.loaded.clear();
    auto& calls = Draw();
    if (c.loads.empty()) {
      EXPECT_TRUE(calls.empty()) << c.texture;
      EXPECT_TRUE(r.loaded.empty()) << c.texture;
    } else {
      EXPECT_EQ(r.loaded, std::vector<std::string>{c.loads}) << c.texture;
      ASSERT_EQ(calls.size(), 1u) << c.texture;
    }
  }
}

// Moves its object by `perStep` every physics step.
class StepMover : public Behaviour {
 public:
  Vec3 perStep;
  void FixedUpdate() override { transform().Translate(perStep); }
};

// What moves in the physics steps, the camera too, is drawn at its blended place: the
// sprite's bottom centre lands where its drawn position projects through the drawn view.
TEST_F(RenderSystemTest, DrawsMovingSpritesThroughTheMovingViewAtTheirDrawnPlaces) {
  SpriteRenderer& s = Sprite("a:box", {0, 0, 0});
  s.gameObject().AddComponent<StepMover>().perStep = {0.5f, 0, 0};
  camera->gameObject().AddComponent<StepMover>().perStep = {0.2f, 0.1f, 0};
  Runner runner(engine);
  runner.Frame();
  for (int f = 1; f < 5; ++f) {  // frames between steps: drawn and logical places differ
    runner.Frame();
    const Vec3 sprite = s.transform().drawnPosition(), view = camera->transform().drawnPosition();
    ASSERT_NE(sprite.x, s.transform().position().x) << f;
    ASSERT_NE(view.x, camera->transform().position().x) << f;
    auto& calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    const auto& v = calls[0].vertices;  // v[2] bottom-right, v[3] bottom-left
    EXPECT_NEAR((v[2].position.x + v[3].position.x) / 2, 640 + 72 * (sprite.x - view.x), 1e-3) << f;
    EXPECT_NEAR(v[2].position.y, 360 - 72 * (sprite.y - view.y), 1e-3) << f;
  }
}

TEST_F(RenderSystemTest, NoCameraStillDrawsTheUiOverBlack) {
  camera->gameObject().SetActive(false);
  Sprite("a:box", {0, 0, 0});
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(r.clear, (Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace tr
