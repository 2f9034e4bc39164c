// Splashes of the sea: the level's real water (the loader's waterTemplate) splashing where
// the character goes in and out, and each splash taking itself away once played.
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/level/Water.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

// Counts the water bodies an object's colliders have entered.
class WaterProbe : public Behaviour {
 public:
  int entered = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject().GetComponent<Water>()) ++entered;
  }
};

// The sea spans x 96.5..123.5 (fall to exit, 3.5 more on each side) and 60 units of height
// around the camera (y -44.4..15.6), so the floor at y = -17 runs through it. The camera
// follows one way only, so the player leaves to the right or upwards, never back left.
const Vec3 kInSea{110, -16.5f, 0};
const Vec3 kRightOfSea{130, -16.5f, 0};
const Vec3 kAboveSea{110, 17, 0};

class WaterSplash : public PlayWorld {
 protected:
  void SetUp() override {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                  Group("hidden_bonus_level",
                        Point(100 * 32, kFloorY, "fall") + Point(120 * 32, kFloorY, "exit")) +
                  Group("enemies", Point(150 * 32, kFloorY, "sea_fish"))));
    Frames(10);
    ASSERT_EQ(Splashes().size(), 0u);
  }
  // Every splash in the scene, playing or not.
  std::vector<GameObject*> Splashes() {
    std::vector<GameObject*> out;
    for (GameObject* root : engine_.scene().rootObjects())
      if (root->name == "Splash") out.push_back(root);
    return out;
  }
  GameObject& Sea() {
    Water* water = engine_.scene().FindObjectOfType<Water>();
    EXPECT_NE(water, nullptr);
    return water->gameObject();
  }
  void Steps(int n) {
    const float until = engine_.time.fixedTime() + (n - 0.5f) * engine_.time.fixedDeltaTime();
    while (engine_.time.fixedTime() < until) Frame();
  }
  // Teleports the player and runs the physics step that tells the water.
  void PlayerTo(Vec3 at) {
    Controller().Teleport(at);
    Steps(1);
  }
  // The one new splash, at the player; then the frames it shows until it is gone.
  std::vector<std::string> OneSplashPlaysAtThePlayer() {
    const std::vector<GameObject*> all = Splashes();
    EXPECT_EQ(all.size(), 1u);
    if (all.size() != 1) return {};
    Ref<GameObject> splash(all[0]);
    EXPECT_NEAR(splash->transform().position().x, PlayerAt().x, 1e-4f);
    EXPECT_NEAR(splash->transform().position().y, PlayerAt().y, 1e-4f);
    std::vector<std::string> shown;
    for (int i = 0; i < 120 && splash; ++i) {
      const std::string& now = splash->GetComponent<SpriteRenderer>()->sprite;
      if (shown.empty() || shown.back() != now) shown.push_back(now);
      Frame();
    }
    EXPECT_FALSE(splash) << "the splash is still there two seconds on";
    return shown;
  }
};

const std::vector<std::string> kSplashFrames = {"effects:splash_0", "effects:splash_1", "effects:splash_2",
                                                "effects:splash_3"};

TEST_F(WaterSplash, GoingInAndComingOutEachSplashOnceAtThePlayer) {
  PlayerTo(kInSea);
  EXPECT_EQ(OneSplashPlaysAtThePlayer(), kSplashFrames);
  PlayerTo(kRightOfSea);
  EXPECT_EQ(OneSplashPlaysAtThePlayer(), kSplashFrames);
  EXPECT_TRUE(Splashes().empty());
}

TEST_F(WaterSplash, ASplashPlaysItsFramesOnceInAThirdOfASecond) {
  PlayerTo(kInSea);
  ASSERT_EQ(Splashes().size(), 1u);
  Ref<GameObject> splash(Splashes()[0]);
  Frames(18);  // 0.3 s: the last frame is showing
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->GetComponent<SpriteRenderer>()->sprite, kSplashFrames.back());
  Frames(6);
  EXPECT_FALSE(splash);
}

TEST_F(WaterSplash, IsDrawnInFrontOfTheWaterWithFramesOfTheEffectsAtlas) {
  PlayerTo(kInSea);
  ASSERT_EQ(Splashes().size(), 1u);
  GameObject& splash = *Splashes()[0];
  EXPECT_GT(splash.GetComponent<SpriteRenderer>()->sortingOrder, Sea().GetComponent<SpriteRenderer>()->sortingOrder);
  for (const std::string& frame : kSplashFrames) EXPECT_NE(engine_.sprites().Find(frame), nullptr) << frame;
}

TEST_F(WaterSplash, ManyCrossingsLeaveNothingBehind) {
  const size_t before = engine_.scene().objectCount();
  for (int i = 0; i < 10; ++i) {
    PlayerTo(kInSea);
    PlayerTo(kAboveSea);
  }
  EXPECT_FALSE(Splashes().empty());  // the last ones are still playing
  Frames(30);
  EXPECT_TRUE(Splashes().empty());
  EXPECT_EQ(engine_.scene().objectCount(), before);
}

TEST_F(WaterSplash, AnEnemyCrossingTheWaterMakesNoSplash) {
  GameObject* fish = engine_.scene().Find("SeaFish");
  ASSERT_NE(fish, nullptr);
  ASSERT_EQ(fish->GetComponent<kit::CharacterBehavior>(), nullptr);
  ASSERT_FALSE(Physics2D::GetIgnoreLayerCollision(fish->layer(), Sea().layer()));
  auto& probe = fish->AddComponent<WaterProbe>();
  for (Vec3 at : {kRightOfSea, kInSea, kRightOfSea, kInSea, kRightOfSea}) {
    fish->transform().SetPosition(at);
    Steps(1);
  }
  EXPECT_EQ(probe.entered, 2);  // the water did see it
  EXPECT_TRUE(Splashes().empty());
}

}  // namespace
}  // namespace tr::game::testing

