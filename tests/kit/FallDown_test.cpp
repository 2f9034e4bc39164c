// A dead body sinking out of the level.
#include "engine/core/Scene.h"
#include "kit/FallDown.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runner.h"

namespace tr::kit::test {
namespace {

TEST(FallDownTest, SinksOnlyOnceFallenAndGoesOutOfPlayBelowTheLevel) {
  Engine engine;
  Runner runner(engine);
  GameObject& body = engine.scene().CreateObject("Enemy");
  auto& fall = body.AddComponent<FallDown>();
  fall.speedFall = 10;
  // The speed is already set here, so standing still shows that the body waits for Fall() and not
  // for a speed.
  runner.RunFrames(30);
  EXPECT_EQ(body.transform().position().y, 0) << "still until it has fallen";

  fall.Fall();
  runner.RunFrames(60);  // one second
  // The slack is a little over one frame's drop, 10 / 60 = 0.17.
  EXPECT_NEAR(body.transform().position().y, -10, 0.2f);
  EXPECT_TRUE(body.activeSelf());

  int frames = 0;
  float lastY = 0;
  // lastY is read before each frame, so it ends as the height at which the body was last still in
  // play. The limit of 300 frames keeps a body that is not switched off from hanging the test.
  while (body.activeSelf() && frames++ < 300) {
    lastY = body.transform().position().y;
    runner.Frame();
  }
  EXPECT_FALSE(body.activeSelf());
  EXPECT_GE(lastY, FallDown::kKillHeight) << "not before it is below the line";
  EXPECT_LT(body.transform().position().y, FallDown::kKillHeight);
}

}  // namespace
}  // namespace tr::kit::test
