// Where objects are drawn: a move made inside the physics step is blended between the last
// two steps by how far the frame has got into the next one; what is placed, created or
// moved outside the steps is drawn where it is; children are drawn with their parent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CoreTestSupport.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"

namespace tr::test {
namespace {

// Moves its object by `perStep` (world, or local to its parent) every physics step, then
// runs the test's hooks.
class Mover : public Behaviour {
 public:
  Vec3 perStep{1, 0, 0};
  bool local = false;
  std::function<void()> afterStep, inUpdate;
  void FixedUpdate() override {
    if (local) transform().SetLocalPosition(transform().localPosition() + perStep);
    else transform().Translate(perStep);
    if (afterStep) afterStep();
  }
  void Update() override {
    if (inUpdate) inUpdate();
  }
};

class DrawnPositionTest : public ::testing::Test, public EngineFixture {
 protected:
  Mover& MakeMover(const std::string& name, Transform* parent = nullptr) {
    return scene().CreateObject(name, parent).AddComponent<Mover>();
  }
};

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// At any frame rate a steady move of one unit a step is drawn on one straight line through
// time, a step behind: drawn x = game time / step - 1, while the logical x counts the steps.
TEST_F(DrawnPositionTest, AStepMoveIsDrawnOnAStraightLineThroughTimeAtAnyFrameRate) {
  for (int fps : {30, 50, 60, 90, 120, 144, 240}) {
    Engine own(EngineSettings{assets.path()});
    Runner run(own);
    Transform& t = own.scene().CreateObject("Mover").AddComponent<Mover>().transform();
    const double step = own.time.fixedDeltaTime();
    for (int f = 0; f < 3 * fps; ++f) {
      run.Frame(1.0 / fps);
      const double time = (f + 1.0) / fps;
      const double steps = std::floor(time / step + 1e-6);
      ASSERT_EQ(own.time.fixedStepCount(), static_cast<uint64_t>(steps)) << fps << " fps, frame " << f;
      EXPECT_FLOAT_EQ(t.position().x, static_cast<float>(steps)) << fps << " fps, frame " << f;
      const double drawn = steps < 1 ? 0 : time / step - 1;  // nothing has moved before the first step
      EXPECT_NEAR(t.drawnPosition().x, drawn, 1e-3) << fps << " fps, frame " << f;
    }
  }
}

TEST_F(DrawnPositionTest, APausedGameHoldsItsDrawnPlace) {
  Transform& t = MakeMover("Mover").transform();
  runner.RunFrames(4);
  const Vec3 drawn = t.drawnPosition();
  engine.time.SetTimeScale(0);
  runner.RunFrames(5);
  ExpectNear(t.drawnPosition(), drawn, "paused");
  engine.time.SetTimeScale(1);
  runner.Frame();
  EXPECT_GT(t.drawnPosition().x, drawn.x);
}

// Each way of putting an object somewhere, done in the frame after it moved in a step, has
// it drawn exactly where it now stands; the blending picks up again from there.
TEST_F(DrawnPositionTest, PlacedCreatedOrMovedOutsideTheStepIsDrawnWhereItIs) {
  struct Case {
    const char* name;
    std::function<void(DrawnPositionTest&, Mover&)> place;  // arms the mover's hooks
  };
  const Case cases[] = {
      {"a teleport in the step", [](DrawnPositionTest&, Mover& m) {
         m.afterStep = [&m] { m.transform().Teleport({-20, 3, 0}); };
       }},
      {"a move outside the step", [](DrawnPositionTest&, Mover& m) {
         m.inUpdate = [&m] { m.transform().SetPosition({40, 0, 0}); };
       }},
      {"a teleport outside the step", [](DrawnPositionTest&, Mover& m) {
         m.inUpdate = [&m] { m.transform().Teleport({7, 7, 0}); };
       }},
      {"a new parent", [](DrawnPositionTest& fx, Mover& m) {
         Transform& parent = fx.scene().CreateObject("Parent").transform();
         parent.SetPosition({100, 0, 0});
         m.afterStep = [&m, &parent] { m.transform().SetParent(&parent); };
       }},
  };
  for (const Case& c : cases) {
    Mover& m = MakeMover(c.name);
    runner.RunFrames(3);
    ASSERT_NE(m.transform().drawnPosition().x, m.transform().position().x) << c.name << ": not blending before";
    c.place(*this, m);
    // Frames until one with a step: the placement runs in it.
    const uint64_t steps = engine.time.fixedStepCount();
    while (engine.time.fixedStepCount() == steps) runner.Frame();
    ExpectNear(m.transform().drawnPosition(), m.transform().position(), c.name);
    m.afterStep = m.inUpdate = nullptr;
    const Vec3 placed = m.transform().position();
    while (engine.time.fixedStepCount() == steps + 1) runner.Frame();
    EXPECT_GT(m.transform().drawnPosition().x, placed.x) << c.name << ": blending again from the new place";
    EXPECT_LT(m.transform().drawnPosition().x, m.transform().position().x) << c.name;
  }
}

// An object made and put in place inside a step appears there, not slid in from the origin.
TEST_F(DrawnPositionTest, AnObjectMadeInsideAStepAppearsWhereItIsPut) {
  Mover& m = MakeMover("Gun");
  Transform* shot = nullptr;
  m.afterStep = [&] {
    if (shot) return;
    shot = &scene().CreateObject("Shot").transform();
    shot->SetPosition({50, 2, 0});
    shot->Translate({1, 0, 0});
  };
  runner.RunFrames(2);
  ASSERT_NE(shot, nullptr);
  ExpectNear(shot->drawnPosition(), {51, 2, 0}, "the frame it was made");
}

// A child is drawn with its parent's drawn place, its own step moves taken through the
// parent's rotation and scale.
TEST_F(DrawnPositionTest, ChildrenAreDrawnWithTheirParent) {
  Mover& parent = MakeMover("Platform");
  parent.transform().SetLocalRotation({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  Transform& rider = scene().CreateObject("Rider", &parent.transform()).transform();
  rider.SetLocalPosition({1, 0, 0});
  Mover& walker = MakeMover("Walker", &parent.transform());
  walker.perStep = {0.5f, 0, 0};  // along the parent's turned x, twice as long: world y
  walker.local = true;
  runner.RunFrames(4);
  const Vec3 offset = parent.transform().drawnOffset();
  ASSERT_LT(offset.x, 0);
  ExpectNear(rider.drawnOffset(), offset, "a still child");
  const float share = engine.time.fixedStepFraction();
  ExpectNear(walker.transform().drawnOffset(), offset + Vec3{0, -(1 - share) * 0.5f * 2, 0}, "a moving child");
}

}  // namespace
}  // namespace tr::test
