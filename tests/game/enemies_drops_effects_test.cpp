// Drop tables, companion effects, spinning and self-destroying effects in the Game scene,
// on small templates of the test's own.
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateStore.h"
#include "game/enemies/AutoRotate.h"
#include "game/enemies/EffectPlay.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class DropsAndEffects : public PlayWorld {
 protected:
  void SetUp() override {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
    Frame();
    // What drops: a gem turned 30 degrees in its template.
    Add("Gem", R"({"name": "Gem", "rotation": [0, 0, 30]})");
  }
  void Add(const std::string& name, const std::string& json) {
    std::string error;
    ASSERT_TRUE(engine_.templates().AddFromText(name, json, &error)) << error;
  }
  std::vector<GameObject*> Live(const std::string& name) {
    std::vector<GameObject*> out;
    for (GameObject* o : engine_.scene().rootObjects())
      if (o->name == name && !o->IsDestroying()) out.push_back(o);
    return out;
  }
  void DestroyAll(const std::string& name) {
    for (GameObject* o : Live(name)) DestroyImmediate(*o);
  }
};

struct DropCase {
  const char* name;
  std::vector<int> chances;  // one entry of the table each, dropping a gem
  int lowest, highest;       // gems from 1000 chests: the plausible range
};

class DropTable : public DropsAndEffects, public ::testing::WithParamInterface<DropCase> {};

// Each entry rolls 0..99 from the engine's random source and drops when the roll is at
// most its dropChance (20: 21 in 100), then two more draws scatter the item 0..1 along x
// and z, never the other way; it appears dropUpward above the chest, turned as its template.
// A twin source with the same seed foretells every chest.
TEST_P(DropTable, RollsEachEntryFromTheSeededSource) {
  const DropCase& c = GetParam();
  std::string table;
  for (int chance : c.chances)
    table += std::string(table.empty() ? "" : ", ") + R"({"itemTemplate": "Gem", "dropChance": )" + std::to_string(chance) + "}";
  Add("Chest", R"({"name": "Chest", "components": [{"type": "ItemDropX", "dropUpward": 0.5, "itemDropSetting": [)" +
                   table + "]}]}");
  engine_.random.Seed(11);
  Random twin(11);
  const Vec3 at{20, -10, 0};
  int gems = 0;
  for (int chest = 0; chest < 1000; ++chest) {
    int foreseen = 0;
    std::vector<Vec3> where;
    for (int chance : c.chances) {
      if (twin.Range(0, 100) > chance) continue;
      const float rx = twin.Range(0.0f, 1.0f), rz = twin.Range(0.0f, 1.0f);
      where.push_back({at.x + rx, at.y + 0.5f, at.z + rz});
      ++foreseen;
    }
    ASSERT_NE(Instantiate(TemplateRef("Chest"), at), nullptr);
    const std::vector<GameObject*> dropped = Live("Gem");
    ASSERT_EQ(dropped.size(), where.size()) << "chest " << chest;
    for (size_t i = 0; i < where.size(); ++i) {
      const Vec3 p = dropped[i]->transform().position();
      EXPECT_NEAR(p.x, where[i].x, 1e-5);
      EXPECT_NEAR(p.y, where[i].y, 1e-5);
      EXPECT_NEAR(p.z, where[i].z, 1e-5);
      EXPECT_NEAR(dropped[i]->transform().eulerAngles().z, 30, 1e-4) << "the item's own rotation";
    }
    gems += foreseen;
    DestroyAll("Gem");
    DestroyAll("Chest");
  }
  EXPECT_GE(gems, c.lowest) << c.name;
  EXPECT_LE(gems, c.highest) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Chances, DropTable,
                         ::testing::Values(DropCase{"TwentyDrops21InAHundred", {20}, 170, 250},
                                           DropCase{"ZeroDropsOnceInAHundred", {0}, 2, 25},
                                           DropCase{"NinetyNineAlways", {99, 99, 99}, 3000, 3000},
                                           DropCase{"NegativeNever", {-1}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty entry in the table is the template's fault: said, and the rest still roll.
TEST_F(DropsAndEffects, AnEntryWithoutAnItemIsReported) {
  Add("Chest", R"({"name": "Chest", "components": [{"type": "ItemDropX", "itemDropSetting": [
    {"dropChance": 99}, {"itemTemplate": "Gem", "dropChance": 99}]}]})");
  log_.Clear();
  Instantiate(TemplateRef("Chest"), {20, -10, 0});
  EXPECT_EQ(Live("Gem").size(), 1u);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "entry 0 names no item"));
}

// EffectPlay makes `spawn` when its object is made and `explode` when asked by name, both
// where the object is and turned as it is.
TEST_F(DropsAndEffects, EffectPlaySpawnsItsCompanionAndExplodesOnRequest) {
  Add("Boom", R"({"name": "Boom"})");
  Add("Glow", R"({"name": "Glow"})");
  Add("Bomb", R"({"name": "Bomb", "components": [{"type": "EffectPlay", "explode": "Boom", "spawn": "Glow"}]})");
  GameObject* bomb = Instantiate(TemplateRef("Bomb"), {15, -12, 0}, {0, 0, 45});
  ASSERT_NE(bomb, nullptr);
  ASSERT_EQ(Live("Glow").size(), 1u);
  EXPECT_EQ(Live("Boom").size(), 0u);
  EXPECT_EQ(Live("Glow")[0]->transform().position(), (Vec3{15, -12, 0}));
  EXPECT_NEAR(Live("Glow")[0]->transform().eulerAngles().z, 45, 1e-4);
  const MethodInfo* explode = ComponentRegistry::Instance().Find("EffectPlay")->Method("Explode");
  ASSERT_NE(explode, nullptr);
  explode->call(*bomb->GetComponent<EffectPlay>());
  ASSERT_EQ(Live("Boom").size(), 1u);
  EXPECT_EQ(Live("Boom")[0]->transform().position(), (Vec3{15, -12, 0}));
}

struct LifeCase {
  const char* name;
  const char* components;
  int framesAlive;  // frames run before it is gone (-1: never, in two seconds)
};

class SelfDestroying : public DropsAndEffects, public ::testing::WithParamInterface<LifeCase> {};

// ParticleLIfe goes timeLife after it was made (0: at the end of the frame it was made in);
// ParticleAutoDestroy goes once its particle effect has finished, and never without one.
TEST_P(SelfDestroying, GoesWhenItsTimeIsUp) {
  const LifeCase& c = GetParam();
  Add("Fx", std::string(R"({"name": "Fx", "components": )") + c.components + "}");
  Ref<GameObject> fx;
  int frames = 0;
  for (; frames < 120; ++frames) {
    if (frames == 0) {
      fx = Instantiate(TemplateRef("Fx"), {10, -10, 0});
      ASSERT_TRUE(fx);
    }
    Frame();
    if (!fx) break;
  }
  EXPECT_EQ(fx ? -1 : frames, c.framesAlive);
}

// Made just before frame 0 runs (0-based): ParticleLIfe 0.5 goes at the end of the 30th
// frame (index 29), when half a second of game time has passed.
INSTANTIATE_TEST_SUITE_P(
    Effects, SelfDestroying,
    ::testing::Values(LifeCase{"LifeZero", R"([{"type": "ParticleLIfe", "timeLife": 0}])", 0},
                      LifeCase{"LifeHalfASecond", R"([{"type": "ParticleLIfe", "timeLife": 0.5}])", 29},
                      LifeCase{"ParticlesOfHalfASecond",
                               R"([{"type": "ParticleEffect", "duration": 0.5}, {"type": "ParticleAutoDestroy"}])", 29},
                      LifeCase{"NoParticles", R"([{"type": "ParticleAutoDestroy"}])", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// By default AutoRotate turns its object 100 degrees a second about its own x axis; turned
// about the world's axes, a turn about y comes after the object's own rotation.
TEST_F(DropsAndEffects, AutoRotateSpinsAtItsSpeedAboutTheAxesItIsGiven) {
  GameObject& coin = engine_.scene().CreateObject("Spinner");
  auto& spin = coin.AddComponent<AutoRotate>();
  EXPECT_EQ(spin.RotationSpace, Space::Self);
  EXPECT_EQ(spin.RotationSpeed, (Vec3{100, 0, 0}));
  Frames(60);
  const float a = 100 * 3.14159265f / 180;
  const Vec3 up = coin.transform().TransformDirection({0, 1, 0});
  EXPECT_NEAR(up.x, 0, 1e-3);
  EXPECT_NEAR(up.y, std::cos(a), 1e-3);
  EXPECT_NEAR(up.z, std::sin(a), 1e-3);
  // A saw turned a quarter about z spinning about the world's y for half a second (90
  // degrees): its own up (the world's -x) now points into the view.
  GameObject& saw = engine_.scene().CreateObject("Saw");
  saw.transform().SetLocalRotation({0, 0, 90});
  auto& world = saw.AddComponent<AutoRotate>();
  world.RotationSpace = Space::World;
  world.RotationSpeed = {0, 180, 0};
  Frames(30);
  const Vec3 sawUp = saw.transform().TransformDirection({0, 1, 0});
  EXPECT_NEAR(sawUp.x, 0, 1e-3);
  EXPECT_NEAR(sawUp.z, 1, 1e-3);
}

}  // namespace
}  // namespace tr::game::testing
