// Camera::Main: which camera the game and the renderer take as the main one, as cameras come,
// change and go, and while a level is still being built.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/components/Camera.h"

namespace tr::test {
namespace {

class CameraTest : public ::testing::Test, public EngineFixture {};

// Notes the main camera as its Awake sees it.
class AsksForCamera : public Behaviour {
 public:
  Camera* seen = nullptr;
  void Awake() override { seen = Camera::Main(); }
};

TEST_F(CameraTest, MainFollowsTagsStatesAndSceneOrder) {
  EXPECT_EQ(Camera::Main(), nullptr) << "no camera at all";
  GameObject& level = scene().CreateObject("Level");
  GameObject& a = scene().CreateObject("A", &level.transform());
  Camera& camA = a.AddComponent<Camera>();
  GameObject& b = scene().CreateObject("B");
  Camera& camB = b.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camA) << "untagged: the first in scene order";

  // Reordering the scene: A becomes a root after B, then B a child of A, then back.
  a.transform().SetParent(nullptr);
  EXPECT_EQ(Camera::Main(), &camB);
  b.transform().SetParent(&a.transform());
  EXPECT_EQ(Camera::Main(), &camA);
  b.transform().SetParent(nullptr);
  a.transform().SetParent(&level.transform());
  EXPECT_EQ(Camera::Main(), &camA);

  b.tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), &camB) << "a tagged camera wins over an earlier one";
  camB.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &camA) << "a disabled camera is no candidate";
  camB.SetEnabled(true);
  level.SetActive(false);
  EXPECT_EQ(Camera::Main(), &camB) << "nor one under an inactive parent";
  b.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "none left active";
  level.SetActive(true);
  b.SetActive(true);

  scene().Destroy(camB);
  EXPECT_EQ(Camera::Main(), &camA) << "a camera being destroyed is skipped at once";
  runner.Frame(1.0 / 60);
  EXPECT_EQ(Camera::Main(), &camA);
  scene().DestroyImmediate(level);
  EXPECT_EQ(Camera::Main(), nullptr) << "with its object gone";

  GameObject& c = scene().CreateObject("C");
  Camera& camC = c.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camC) << "a later camera joins";
}

TEST_F(CameraTest, ACameraBuiltLaterInTheSameBuildIsAlreadyMain) {
  // The level's spawner asks for the camera from an Awake that runs before the camera's own.
  scene().BeginBuild();
  GameObject& asker = scene().CreateObject("Spawner");
  auto& ask = asker.AddComponent<AsksForCamera>();
  GameObject& view = scene().CreateObject("View");
  Camera& cam = view.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &cam) << "before any Awake of the build";
  scene().EndBuild();
  EXPECT_EQ(ask.seen, &cam);

  assets.Write("templates/View.json", R"({"name": "View", "tag": "MainCamera", "components": [{"type": "Camera"}]})");
  GameObject* copy = Instantiate(TemplateRef("View"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(Camera::Main(), copy->GetComponent<Camera>()) << "a template's copy, tagged";
}

}  // namespace
}  // namespace tr::test
