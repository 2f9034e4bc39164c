/*
 * Draws the on-screen touch controls into a recording renderer, with the UI atlas and without it,
 * and checks the calls that come out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchLayout.h"
#include "engine/render/RenderSystem.h"
#include "support/common/TestPaths.h"

namespace tr {
namespace {

TEST(TouchOverlay, DrawsEachShownControlOverTheHudBrighterWhilePressed) {
  Engine engine(EngineSettings{tr::test::SourceAssets()});
  test::RecordingRenderer r;
  std::vector<TouchControl> controls = TouchLayout::Build({1280, 720});
  ASSERT_EQ(controls.size(), 6u);
  // One pressed control among six shows that the brightness is chosen per control.
  controls[3].pressed = true;
  engine.scene().System<RenderSystem>().Draw(r, &controls);
  ASSERT_EQ(r.calls.size(), 6u);  // one textured quad a control, from the UI atlas
  for (size_t i = 0; i < 6; ++i) {
    ASSERT_EQ(r.calls[i].vertices.size(), 4u);
    EXPECT_TRUE(r.calls[i].texture);
    // Alpha is 153 (0.6 of 255) at rest and 242 (about 0.95) while pressed.
    EXPECT_EQ(r.calls[i].vertices[0].a, i == 3 ? 242 : 153);
    // Inside the control's rect.
    const Rect& c = controls[i].rect;
    EXPECT_GE(r.calls[i].vertices[0].position.x, c.x - 0.01f);
    EXPECT_LE(r.calls[i].vertices[2].position.x, c.x + c.w + 0.01f);
  }

  engine.scene().System<RenderSystem>().Draw(r, nullptr);  // hidden: nothing drawn
  EXPECT_TRUE(r.calls.empty());
}

TEST(TouchOverlay, FallsBackToPlainPadsWithoutTheAtlas) {
  // A folder that is not expected to exist, so the atlas cannot load.
  Engine engine(EngineSettings{std::filesystem::temp_directory_path() / "tilerun_no_assets_here"});
  test::RecordingRenderer r;
  std::vector<TouchControl> controls = TouchLayout::Build({1280, 720});
  engine.scene().System<RenderSystem>().Draw(r, &controls);
  ASSERT_EQ(r.calls.size(), 18u);  // frame, face and symbol of each
  // With three calls a control, the symbol of control k is call 3k + 2: 2 for the first and 17 for
  // the sixth.
  EXPECT_EQ(r.calls[2].text, "\xE2\x97\x80");
  EXPECT_EQ(r.calls[17].text, "FIRE");
}

}  // namespace
}  // namespace tr
