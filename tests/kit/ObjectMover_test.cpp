// The kit's timed slides at their edges: no time at all, a pause, an object that goes
// while it is moved. (Their frame counts are shown by the blocks in the Game scene.)
#include "kit/ObjectMover.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace tr::kit::test {
namespace {

// Starts the routine it is given and notes when it has ended.
struct Mover : Behaviour {
  bool done = false;
  Routine Run(Routine slide) {
    co_await slide;
    done = true;
  }
};

class ObjectMoverTest : public ::testing::Test {
 protected:
  ObjectMoverTest() {
    item.AddComponent<BoxCollider2D>().SetEnabled(false);
  }
  Engine engine;
  Runner runner{engine};
  GameObject& item = engine.scene().CreateObject("Item");
  Mover& mover = engine.scene().CreateObject("Mover").AddComponent<Mover>();
  Transform& moved = item.transform();
  const Vec3 a{1, 2, 0}, b{1, 4, 0};
};

// With no time the move lands at once; its collider comes on a frame later. The bounce
// is at the far end in its first frame and back in the next.
TEST_F(ObjectMoverTest, NoTimeLandsAtOnce) {
  mover.StartRoutine(mover.Run(ObjectMover::MoveObject(&moved, a, b, 0)));
  EXPECT_EQ(moved.position(), b);
  EXPECT_FALSE(item.GetComponent<BoxCollider2D>()->enabled());
  runner.Frame();
  EXPECT_TRUE(item.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(mover.done);

  mover.done = false;
  mover.StartRoutine(mover.Run(ObjectMover::BounceObject(&moved, a, b, 0)));
  EXPECT_EQ(moved.position(), b);
  runner.Frame();
  EXPECT_EQ(moved.position(), a);
  EXPECT_FALSE(mover.done) << "it ends the frame after it is back";
  runner.Frame();
  EXPECT_TRUE(mover.done);
}

// At time scale 0 a slide stands where it is; it goes on when time runs again.
TEST_F(ObjectMoverTest, APauseHoldsIt) {
  mover.StartRoutine(mover.Run(ObjectMover::MoveObject(&moved, a, b, 1)));
  runner.RunFrames(30);  // started between frames: at its start until the first
  const Vec3 half = moved.position();
  EXPECT_NEAR(half.y, 3, 1e-4);
  engine.time.SetTimeScale(0);
  runner.RunFrames(60);
  EXPECT_EQ(moved.position(), half);
  engine.time.SetTimeScale(1);
  runner.RunFrames(30);
  EXPECT_NEAR(moved.position().y, 4, 1e-5);
}

// A jump flies the arc of a body under steady gravity: the height above the straight way
// is 4 x height x t x (1 - t) of the time passed, so it tops out at half time, is 3/4 up at a
// quarter, and lands exactly at the end point; colliders are left as they are.
TEST_F(ObjectMoverTest, AJumpFliesAnArcAndLandsOnItsEnd) {
  const Vec3 from{0, 0, 0}, to{4, 0, 0};
  mover.StartRoutine(mover.Run(ObjectMover::JumpObject(&moved, from, to, 2, 1)));
  runner.RunFrames(15);  // a quarter of the time
  EXPECT_NEAR(moved.position().x, 1, 1e-4);
  EXPECT_NEAR(moved.position().y, 1.5f, 1e-4);
  runner.RunFrames(15);
  EXPECT_NEAR(moved.position().y, 2, 0.01f) << "at the top at half time";
  runner.RunFrames(30);
  EXPECT_EQ(moved.position(), to);
  EXPECT_TRUE(mover.done);
  EXPECT_FALSE(item.GetComponent<BoxCollider2D>()->enabled());
}

// An object destroyed while it moves ends the routine; the mover is not left waiting.
TEST_F(ObjectMoverTest, AnObjectThatGoesEndsItsSlide) {
  mover.StartRoutine(mover.Run(ObjectMover::BounceObject(&moved, a, b, 1)));
  runner.RunFrames(10);
  Destroy(item);
  runner.RunFrames(5);
  EXPECT_TRUE(mover.done);
}

}  // namespace
}  // namespace tr::kit::test
