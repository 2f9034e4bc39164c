// The engine's services: resources, random, time settings, log capture, headless back ends.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/AudioSource.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/ParticleEffect.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "engine/core/headless/SilentAudioDevice.h"

namespace tr::test {
namespace {

// Exercises the engine's services and a few components that rely on them, mostly one per test,
// through the engine the fixture provides. Inputs are files written to the test's asset folder,
// values set on components, and frames stepped at 1/60 s. Results are read from the component,
// from the captured log, or from the headless back ends, which record the sounds and addresses
// they are given. Animator clips have a parameterized fixture of their own, so that looping and
// single playback share one script.
class ServicesTest : public ::testing::Test, public EngineFixture {};

TEST_F(ServicesTest, ResourcesStayInsideTheAssetFolder) {
  assets.Write("Resources/Level3.tmx", "<map/>");
  assets.Write("Resources/Note.txt", "hi");
  // Names are given without an extension: the same call finds a .tmx file here and a .txt file
  // below.
  EXPECT_EQ(engine.resources().LoadText("Level3"), "<map/>");
  EXPECT_EQ(engine.resources().LoadText("Note"), "hi");
  EXPECT_FALSE(engine.resources().LoadText("Level4"));
  for (const char* bad : {"../secret", "/etc/passwd", "Maps/../../x", "", "a\\..\\b", "..\\x"}) {
    EXPECT_FALSE(Resources::IsSafeRelativePath(bad)) << bad;
    EXPECT_FALSE(engine.resources().LoadText(bad)) << bad;
    EXPECT_FALSE(engine.resources().Resolve(bad)) << bad;
  }
  // Two dots inside a name, as in "a..b", are allowed; it is ".." as a whole path step that is
  // refused.
  for (const char* good : {"Level1", "Maps/Tileset_1.png", "a..b"}) EXPECT_TRUE(Resources::IsSafeRelativePath(good)) << good;
}

TEST_F(ServicesTest, RandomIsRepeatableAndInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(3, 7);
    EXPECT_EQ(x, b.Range(3, 7));
    EXPECT_GE(x, 3);
    EXPECT_LT(x, 7);
    const float f = a.Range(-1.0f, 1.0f);
    // The result is dropped on purpose. Generator b must make the same draws as a, or the two
    // would be out of step at the next integer comparison.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    // A fresh generator with seed 42 gives the same first number each time round, so this asks
    // whether seed 43 ever departs from it.
    differs = differs || c.Range(0, 1000000) != Random(42).Range(0, 1000000);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);  // an empty range gives its start
}

TEST_F(ServicesTest, TimeSettingsRefuseNonsense) {
  engine.time.SetTimeScale(-1);
  engine.time.SetFixedDeltaTime(0);
  EXPECT_FLOAT_EQ(engine.time.timeScale(), 1);
  EXPECT_FLOAT_EQ(engine.time.fixedDeltaTime(), 0.02f);
  // Each refused setting keeps its old value and logs one error, which makes two.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  runner.RunFrames(60);
  EXPECT_NEAR(engine.time.time(), 1.0, 1e-4);
  EXPECT_EQ(engine.time.frameCount(), 60);
  runner.Frame(5.0);  // a stall counts as the maximum frame time of game time
  EXPECT_NEAR(engine.time.time(), 1.0 + 1.0 / 3.0, 1e-4);
  // Unscaled time takes the whole stall, 1 + 5 = 6 s, while game time above moved on by only a
  // third of a second.
  EXPECT_NEAR(engine.time.unscaledTime(), 6.0, 1e-4);
}

TEST_F(ServicesTest, CameraProjectionsAreInverse) {
  GameObject& go = scene().CreateObject("Cam");
  go.transform().SetLocalPosition({10, 5, -10});
  Camera& cam = go.AddComponent<Camera>();
  cam.orthographicSize = 5;
  cam.aspect = 2;
  // The orthographic size is half the view's height, and aspect 2 makes the half width 10. Around
  // the camera at (10, 5) the top left corner is therefore (10 - 10, 5 + 5) = (0, 10), with screen
  // y counted down from the top.
  const Vec3 topLeft = cam.ScreenToWorldPoint({0, 0, 0}, 1280, 640);
  EXPECT_NEAR(topLeft.x, 0, 1e-4);
  EXPECT_NEAR(topLeft.y, 10, 1e-4);
  const Vec3 s = cam.WorldToScreenPoint({12, 4, 0}, 1280, 640);
  const Vec3 back = cam.ScreenToWorldPoint(s, 1280, 640);
  EXPECT_NEAR(back.x, 12, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
  EXPECT_EQ(Camera::Main(), &cam);
}

TEST_F(ServicesTest, AnimatorParametersMustBeDeclared) {
  Animator& a = scene().CreateObject("Anim").AddComponent<Animator>();
  a.bools = {"Die"};
  a.triggers = {"Bounce"};
  EXPECT_TRUE(a.HasParameter("Die"));
  EXPECT_FALSE(a.HasParameter("Fly"));
  a.SetBool("Die", true);
  // Setting an undeclared parameter is not fatal: it logs a warning, and the declared ones keep
  // their values.
  a.SetBool("Fly", true);
  EXPECT_TRUE(a.GetBool("Die"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no bool parameter \"Fly\""));
  a.SetTrigger("Bounce");
  EXPECT_TRUE(a.GetTrigger("Bounce"));
  runner.Frame();
  EXPECT_FALSE(a.GetTrigger("Bounce"));  // consumed by the frame
  // The count still holds the trigger after the frame has consumed it, so a test can tell that it
  // was set.
  EXPECT_EQ(a.triggerCount("Bounce"), 1);
}

// One row of the clip test: the rows share the same clips and timing and differ in whether
// playback wraps, with the outcome that follows from it.
struct ClipCase {
  const char* name;
  bool loop;
  const char* frameAt16;  // 15 frames of 1/60 s in: the third frame's time at 10 fps
  bool finishedAt16;
};

class AnimatorClip : public ::testing::TestWithParam<ClipCase>, public EngineFixture {};

TEST_P(AnimatorClip, PlaysItsFramesAtItsRate) {
  const ClipCase& c = GetParam();
  GameObject& go = scene().CreateObject("Anim");
  auto& sprite = go.AddComponent<SpriteRenderer>();
  Animator& a = go.AddComponent<Animator>();
  a.bools = {"Hit"};
  // The clip lists run in parallel, one entry per clip. Entry 0 plays while Hit is true, entry 1
  // while it is false, and a clip's frames are separated by commas.
  a.clipWhen = {"Hit", ""};
  a.clipFrames = {"fx:hit", "fx:a, fx:b"};
  a.clipFps = {10, 10};
  a.loop = c.loop;
  runner.RunFrames(10);  // 9 frames of time: halfway through the second frame
  EXPECT_EQ(sprite.sprite, "fx:b");
  EXPECT_FALSE(a.finished());
  // Now 15/60 = 0.25 s have played, which at 10 fps is 2.5 clip frames. A looping clip has wrapped
  // round to its first sprite; the other holds its last one and reports that it has finished.
  runner.RunFrames(6);
  EXPECT_EQ(sprite.sprite, c.frameAt16);
  EXPECT_EQ(a.finished(), c.finishedAt16);
  a.SetBool("Hit", true);  // another clip starts from its beginning
  runner.Frame();
  EXPECT_EQ(sprite.sprite, "fx:hit");
  EXPECT_FALSE(a.finished());
}

// The last argument turns each row's name into the test's suffix, so names must be unique and made
// of characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Loops, AnimatorClip,
                         ::testing::Values(ClipCase{"Looping", true, "fx:a", false},
                                           ClipCase{"Once", false, "fx:b", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame list is read as the designer wrote it: spaces around names and empty items
// do not count, and a clip whose text changes while it plays shows the new frames (only
// on its own animator, though copies with the same text share the reading).
TEST_F(ServicesTest, AnimatorReadsItsFrameListAsWritten) {
  SpriteRenderer* sprites[2];
  Animator* animators[2];
  for (int i = 0; i < 2; ++i) {
    GameObject& go = scene().CreateObject("Anim");
    sprites[i] = &go.AddComponent<SpriteRenderer>();
    animators[i] = &go.AddComponent<Animator>();
    animators[i]->clipWhen = {""};
    animators[i]->clipFrames = {"  fx:a ,, fx:long_frame_name_b,"};
    animators[i]->clipFps = {10};
  }
  Animator& a = *animators[0];
  SpriteRenderer& sprite = *sprites[0];
  runner.Frame();
  EXPECT_EQ(sprite.sprite, "fx:a");
  runner.RunFrames(9);  // 0.15 s: the second frame
  EXPECT_EQ(sprite.sprite, "fx:long_frame_name_b");
  EXPECT_EQ(a.currentFrame(), "fx:long_frame_name_b");
  runner.RunFrames(6);  // 0.25 s: round to the first again
  EXPECT_EQ(sprite.sprite, "fx:a");
  a.clipFrames = {"fx:c"};
  runner.Frame();
  EXPECT_EQ(sprite.sprite, "fx:c");
  EXPECT_EQ(sprites[1]->sprite, "fx:a") << "the other copy plays on";
  runner.RunFrames(6);
  EXPECT_EQ(sprites[1]->sprite, "fx:long_frame_name_b");
}

// Sets a trigger in its frame step, after the animator's own (it is added later).
class LateTrigger : public Behaviour {
 public:
  Animator* animator = nullptr;
  bool fire = false;
  void Update() override {
    if (fire) animator->SetTrigger("Hit");
    fire = false;
  }
};

// A trigger lasts a frame, but the clip it starts plays its frames through once before
// the fallback comes back, wherever in the frame the trigger was set; a clip listed
// before it still cuts in.
TEST_F(ServicesTest, ATriggeredClipPlaysThroughOnce) {
  GameObject& go = scene().CreateObject("Anim");
  auto& sprite = go.AddComponent<SpriteRenderer>();
  Animator& a = go.AddComponent<Animator>();
  a.bools = {"Dead"};
  a.triggers = {"Hit"};
  a.clipWhen = {"Dead", "Hit", ""};
  a.clipFrames = {"fx:dead", "fx:h1, fx:h2", "fx:a"};
  a.clipFps = {10, 10, 10};
  LateTrigger& late = go.AddComponent<LateTrigger>();
  late.animator = &a;
  runner.RunFrames(3);
  ASSERT_EQ(sprite.sprite, "fx:a");
  for (bool afterTheAnimator : {false, true}) {
    if (afterTheAnimator) late.fire = true;
    else a.SetTrigger("Hit");
    runner.Frame();
    if (afterTheAnimator) {
      EXPECT_EQ(sprite.sprite, "fx:a") << "set after the animator's step";
      runner.Frame();
    }
    EXPECT_EQ(sprite.sprite, "fx:h1") << afterTheAnimator;
    runner.RunFrames(6);  // 0.1 s
    EXPECT_EQ(sprite.sprite, "fx:h2") << afterTheAnimator;
    runner.RunFrames(6);
    EXPECT_EQ(sprite.sprite, "fx:a") << afterTheAnimator << ": two frames at 10 a second, then the fallback";
  }
  a.SetTrigger("Hit");
  runner.Frame();
  a.SetBool("Dead", true);
  runner.Frame();
  EXPECT_EQ(sprite.sprite, "fx:dead");
}

TEST_F(ServicesTest, AudioSourcePlaysThroughTheDevice) {
  // The cast is unchecked and holds only while the fixture's engine is built with this device.
  auto& device = static_cast<SilentAudioDevice&>(engine.audio());
  AudioSource& src = scene().CreateObject("Sound").AddComponent<AudioSource>();
  src.PlayOneShot("sounds/coin.wav");
  src.SetMute(true);
  src.PlayOneShot("sounds/coin.wav");
  src.PlayOneShot("../outside.wav");
  // Only the call made before muting reaches the device; the two after it add nothing to the
  // record.
  ASSERT_EQ(device.PlayedClips().size(), 1u);
  EXPECT_NE(device.PlayedClips()[0].find("sounds/coin.wav"), std::string::npos);
}

TEST_F(ServicesTest, ParticleEffectLivesForItsDuration) {
  ParticleEffect& p = scene().CreateObject("Fx").AddComponent<ParticleEffect>();
  p.duration = 0.5f;
  runner.Frame();
  EXPECT_TRUE(p.IsAlive());
  // Half a second is 30 frames, so with the frame above the effect has been given its whole
  // duration.
  runner.RunFrames(30);
  EXPECT_FALSE(p.IsAlive());
}

TEST_F(ServicesTest, SystemServicesOpenOnlyWebAddresses) {
  auto& sys = static_cast<RecordingSystemServices&>(engine.system());
  sys.OpenURL("https://example.org/privacy");
  sys.OpenURL("file:///etc/passwd");
  sys.OpenURL("javascript:alert(1)");
  // The scheme decides: https is passed on, while file and javascript addresses land in the
  // refused list.
  EXPECT_EQ(sys.openedURLs.size(), 1u);
  EXPECT_EQ(sys.refusedURLs.size(), 2u);
}

TEST_F(ServicesTest, SpriteFramesComeFromTheAtlasTable) {
  assets.Write("sprites/items.json", R"({"frames": {"coin_0": {"x": 32, "y": 0, "w": 16, "h": 32, "px": 0.5, "py": 0}}})");
  assets.Write("sprites/items.png", "");
  // The part before the colon names the atlas file and the part after it the frame in its table.
  const SpriteFrame* f = engine.sprites().Find("items:coin_0");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->pixels, (Rect{32, 0, 16, 32}));
  // The scale is 32 pixels to a world unit: 16 by 32 pixels make 0.5 by 1.
  EXPECT_EQ(f->worldSize(), (Vec2{0.5f, 1}));
  EXPECT_EQ(f->pivot, (Vec2{0.5f, 0}));
  // A missing frame, a name without a colon, an unknown atlas, a path leading out of the folder
  // and an empty atlas name all give null.
  for (const char* bad : {"items:nope", "items", "nope:coin_0", "../x:y", ":a"})
    EXPECT_EQ(engine.sprites().Find(bad), nullptr) << bad;
}

}  // namespace
}  // namespace tr::test
