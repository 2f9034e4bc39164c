/*
 * Checks the arithmetic that turns anchors, pivot, offset and size into rectangles, first for a
 * single RectTransform and then for a whole scene. The table cases lay one rect out in a fixed
 * parent with y pointing up. The scene test runs the full layout, which also sorts canvases, skips
 * inactive objects, scales to the view and turns y downwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace tr::ui {
namespace {

struct LayoutCase {
  // Printed on failure. Test names use the index instead, because these texts hold spaces and
  // commas, which GoogleTest does not accept in a name.
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in a parent of (0, 0, 1280, 720), y up
};

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheRectByAnchorsPivotAndOffsets) {
  const LayoutCase& c = GetParam();
  RectTransform rt;
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.anchoredPosition;
  rt.sizeDelta = c.sizeDelta;
  EXPECT_EQ(rt.Layout(Rect{0, 0, 1280, 720}), c.expected) << c.what;
}

// Size is the anchor span times the parent size plus sizeDelta; the pivot is then placed at the
// matching point between the anchors plus anchoredPosition. For the 40 margin: width 1280 - 80 =
// 1200, pivot at x 640, so left is 640 - 600 = 40.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        LayoutCase{"top-right corner, pivot at its own top-right, 20 in",
                   {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {1160, 650, 100, 50}},
        LayoutCase{"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {64, 64}, {10, 10, 64, 64}},
        LayoutCase{"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
        LayoutCase{"a top bar 80 high, stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80},
                   {0, 640, 1280, 80}},
        LayoutCase{"stretched with a 40 margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80},
                   {40, 40, 1200, 640}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(UILayout, ScalesTheReferenceViewAndNestsChildrenInDrawOrder) {
  Engine engine;
  Scene& scene = engine.scene();
  // Created first but given the higher sortingOrder, so creation order alone would fail the test.
  GameObject& later = scene.CreateObject("Later");
  later.AddComponent<Canvas>().sortingOrder = 5;
  GameObject& root = scene.CreateObject("HUD");
  root.AddComponent<Canvas>();
  GameObject& bar = scene.CreateObject("Bar", &root.transform());
  auto& rt = bar.AddComponent<RectTransform>();
  rt.anchorMin = {1, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {1, 1};
  rt.sizeDelta = {200, 100};
  GameObject& label = scene.CreateObject("Label", &bar.transform());  // no rect: fills the bar
  GameObject& hidden = scene.CreateObject("Hidden", &root.transform());
  hidden.SetActive(false);
  (void)label;

  // Half the reference size: everything at half scale, y turned downwards.
  auto elements = LayOutUI(scene, 640, 360);
  // HUD, Bar, Label and Later; the inactive object gets no element.
  ASSERT_EQ(elements.size(), 4u);
  EXPECT_EQ(elements[0].object->name, "HUD");  // sortingOrder 0 before 5
  EXPECT_EQ(elements[0].rect, (Rect{0, 0, 640, 360}));
  EXPECT_EQ(elements[1].object->name, "Bar");
  // At reference size the bar spans x 1080 to 1280 and touches the top edge, so flipped it starts
  // at y 0; halving gives 540, 0, 100, 50.
  EXPECT_EQ(elements[1].rect, (Rect{540, 0, 100, 50}));
  EXPECT_FLOAT_EQ(elements[1].scale, 0.5f);
  EXPECT_EQ(elements[2].object->name, "Label");
  EXPECT_EQ(elements[2].rect, elements[1].rect);
  EXPECT_EQ(elements[3].object->name, "Later");
}

}  // namespace
}  // namespace tr::ui
