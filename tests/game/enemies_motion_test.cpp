// How each enemy kind of the map moves in the Game scene: the flyers and swimmers along
// their paths, the leapers' arcs, the spinning saw, the swinging chain, the hopping frog;
// which way they face; and that a killed one leaves its motion and sinks.
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/FallDown.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

constexpr int kSpotX = 40;  // tiles: far right of the idle player at x = 3
constexpr int kSpotRow = 13;  // tiles below the map's top: world y = -13, 4 above the floor

class EnemyMotion : public PlayWorld {
 protected:
  // The player at x = 3 and one enemy of `kind` at (kSpotX, -row).
  GameObject& Place(const std::string& kind, int row = kSpotRow) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                  Group("enemies", Obj(kSpotX * 32, row * 32, {{"k", kind}}))));
    GameObject* found = nullptr;
    for (GameObject* o : engine_.scene().rootObjects())
      if (o->GetComponent<SpriteRenderer>() && o->transform().position().x > kSpotX - 1 &&
          o->name != "Player" && !found)
        found = o;
    EXPECT_NE(found, nullptr) << kind;
    return *found;
  }
};

struct PathCase {
  const char* kind;
  const char* part;  // the child that moves, or "" for the enemy itself
  // How far from its map point the moving part goes over ten seconds (world units).
  float xMin, xMax, yMin, yMax;
  bool facesTravel;  // mirrored while moving right
  int row = kSpotRow;  // of its map point
};

class Paths : public EnemyMotion, public ::testing::WithParamInterface<PathCase> {};

// Over ten seconds each kind sweeps exactly its way (both ends reached, never beyond) and,
// where it should, faces where it goes.
TEST_P(Paths, EachKindSweepsItsWay) {
  const PathCase& c = GetParam();
  GameObject& enemy = Place(c.kind, c.row);
  const Vec3 spot{kSpotX, static_cast<float>(-c.row), 0};
  Transform* part = *c.part ? enemy.transform().Find(c.part) : &enemy.transform();
  ASSERT_NE(part, nullptr) << c.part;
  auto* sprite = enemy.GetComponent<SpriteRenderer>();
  float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
  Vec3 last = part->position();
  int facedRight = 0, facedLeft = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Frame();
    const Vec3 p = part->position() - spot;
    xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    const float dx = part->position().x - last.x;
    if (c.facesTravel && std::fabs(dx) > 1e-4f) {
      EXPECT_EQ(sprite->flipX, dx > 0) << "frame " << frame;
      (dx > 0 ? facedRight : facedLeft)++;
    }
    last = part->position();
  }
  constexpr float kSlack = 0.05f;
  EXPECT_NEAR(xMin, c.xMin, kSlack);
  EXPECT_NEAR(xMax, c.xMax, kSlack);
  EXPECT_NEAR(yMin, c.yMin, kSlack);
  EXPECT_NEAR(yMax, c.yMax, kSlack);
  if (c.facesTravel) {
    EXPECT_GT(facedRight, 0);
    EXPECT_GT(facedLeft, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Paths,
    ::testing::Values(PathCase{"skeleton", "", -2, 0, 0, 0, false, 17},  // paces on the ground
                      PathCase{"bird", "", -6, 0, 0, 0, true},         // flies left and back
                      PathCase{"vbird", "", 0, 0, 0, 3, false},        // up and down
                      PathCase{"octopus", "", 0, 0, 0, 2.5f, false},   // bobs in the sea
                      PathCase{"sea_fish", "", -5, 0, 0, 0, true},     // swims to and fro
                      PathCase{"spider", "", 0, 0, 0.5f, 3.5f, false},  // climbs its thread and drops
                      PathCase{"ffish", "", -3, 0, 0, 3.5f, true},     // leaps out and back, turning
                      PathCase{"fireball", "", 0, 0, 0, 4, false},     // jumps up from its pit
                      PathCase{"saw", "", 0, 0, 0, 0, false},          // spins on the spot
                      // The ball, 3 below the pivot, swings 60 degrees either side.
                      PathCase{"chain", "Ball", -3 * 0.8660254f, 3 * 0.8660254f, -3, -1.5f, false}),
    [](const auto& info) { return std::string(info.param.kind); });

// A leap is an arc as under steady gravity: it rises fast and slows to its top at half
// time, and the fireball turns head down while it falls back.
TEST_F(EnemyMotion, TheFireballRisesSlowingAndHeadsDownFalling) {
  GameObject& ball = Place("fireball");
  auto* sprite = ball.GetComponent<SpriteRenderer>();
  std::vector<float> ys;
  bool flippedFalling = true, uprightRising = true;
  float last = ball.transform().position().y;
  for (int frame = 0; frame < 240; ++frame) {
    Frame();
    const float y = ball.transform().position().y;
    if (y < last) flippedFalling = flippedFalling && sprite->flipY;
    if (y > last) uprightRising = uprightRising && !sprite->flipY;
    if (y != last || !ys.empty()) ys.push_back(y);
    last = y;
  }
  ASSERT_GT(ys.size(), 20u);
  EXPECT_TRUE(flippedFalling);
  EXPECT_TRUE(uprightRising);
  // Rising steps shrink frame by frame up to the top.
  const float first = ys[1] - ys[0], later = ys[20] - ys[19];
  EXPECT_GT(first, 0);
  EXPECT_GT(first, later);
}

// The saw turns at a steady 360 degrees a second about the view's axis; the chain swings
// back and forth, never beyond 60 degrees, fastest through the middle.
TEST_F(EnemyMotion, TheSawSpinsAndTheChainSwingsLikeAPendulum) {
  GameObject& saw = Place("saw");
  Frames(15);
  EXPECT_NEAR(std::fabs(saw.transform().eulerAngles().z - 360) < 1 ? 0 : saw.transform().eulerAngles().z, 270, 1.5f)
      << "a quarter turn clockwise in a quarter second";

  GameObject& chain = Place("chain");
  float widest = 0, fastest = 0, fastestAt = 0, last = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Frame();
    float a = chain.transform().eulerAngles().z;
    if (a > 180) a -= 360;
    widest = std::max(widest, std::fabs(a));
    if (std::fabs(a - last) > fastest) fastest = std::fabs(a - last), fastestAt = std::fabs(a);
    last = a;
  }
  EXPECT_NEAR(widest, 60, 0.5f);
  EXPECT_LT(fastestAt, 10) << "fastest where it hangs straight down";
  const Vec3 ball = chain.transform().Find("Ball")->position() - chain.transform().position();
  EXPECT_NEAR(std::sqrt(ball.x * ball.x + ball.y * ball.y), 3, 1e-3f) << "the ball stays on its chain";
}

// The frog sits still on the ground between hops, then leaps forward and up; it shows its
// hop in the air.
TEST_F(EnemyMotion, TheFrogSitsThenHopsForward) {
  GameObject& frog = Place("frog", 17);
  Frames(30);  // down on the floor
  const auto* walk = frog.GetComponent<kit::SimpleWalk>();
  ASSERT_NE(walk, nullptr);
  auto* sprite = frog.GetComponent<SpriteRenderer>();
  int sitting = 0, hops = 0;
  bool inAir = false;
  float highest = 0;
  const float floor = -17, startX = frog.transform().position().x;
  for (int frame = 0; frame < 600; ++frame) {
    const Vec3 before = frog.transform().position();
    Frame();
    const Vec3 now = frog.transform().position();
    const bool up = now.y > floor + 0.01f;
    if (up && !inAir) ++hops;
    inAir = up;
    highest = std::max(highest, now.y - floor);
    if (!up && before.y <= floor + 0.01f && now.x == before.x) ++sitting;
    if (up) { EXPECT_EQ(sprite->sprite, "enemies:frog_jump") << "frame " << frame; }
  }
  EXPECT_GE(hops, 4);
  EXPECT_LE(hops, 7);
  EXPECT_GT(sitting, 150) << "sits still a good part of the time";
  EXPECT_NEAR(highest, 7 * 7 / 30.f, 0.15f);
  EXPECT_LT(frog.transform().position().x, startX - 5) << "hops along";
}

// A killed flyer or leaper (its FallDown set, as the death does) leaves its way and sinks
// straight down.
TEST_F(EnemyMotion, AKilledFlyerOrLeaperSinksStraightDown) {
  for (const char* kind : {"bird", "ffish", "spider"}) {
    SCOPED_TRACE(kind);
    GameObject& enemy = Place(kind);
    Frames(50);
    auto* fall = enemy.GetComponent<kit::FallDown>();
    ASSERT_NE(fall, nullptr);
    fall->Fall();
    const Vec3 at = enemy.transform().position();
    Frames(30);
    const Vec3 now = enemy.transform().position();
    EXPECT_NEAR(now.x, at.x, 1e-4f);
    EXPECT_LT(now.y, at.y - 3);
  }
}

}  // namespace
}  // namespace tr::game::testing
