/*
 * Checks the rectangles that WidgetLayout works out for a tree of scene objects on a given screen
 * size. The fixture builds a Runtime with one canvas, each test hangs panels below it, and the
 * results are read by path with RectOf or as a whole list with LayOut. Coordinates are screen
 * pixels with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

using namespace platform;
using ui::Rect;
using ui::WidgetLayout;

namespace {

// The assertion leaves only this helper when there is no rectangle, which keeps the lines below
// from reading an empty optional; the calling test goes on.
void ExpectRect(const std::optional<Rect>& rect, glm::vec2 min, glm::vec2 max, const char* what) {
  ASSERT_TRUE(rect) << what;
  EXPECT_NEAR(rect->min.x, min.x, 0.01f) << what;
  EXPECT_NEAR(rect->min.y, min.y, 0.01f) << what;
  EXPECT_NEAR(rect->max.x, max.x, 0.01f) << what;
  EXPECT_NEAR(rect->max.y, max.y, 0.01f) << what;
}

class Layout : public testing::Test {
 protected:
  Layout() { canvas.AddComponent<ui::Canvas>(); }
  ui::Panel& Panel(SceneObject& parent, const char* name) { return parent.CreateChild(name).AddComponent<ui::Panel>(); }

  Runtime rt;
  // Must stay declared after rt, since its initializer uses it.
  SceneObject& canvas = rt.CreateObject("Canvas");
};

}  // namespace

TEST_F(Layout, ARectSitsByItsAnchorsAndScalesWithTheScreensHeight) {
  auto& pinned = Panel(canvas, "Pinned");
  pinned.SetAnchorMin({1, 1});
  pinned.SetAnchorMax({1, 1});
  pinned.SetPivot({1, 1});
  pinned.SetSize({300, 100});
  auto& band = Panel(canvas, "Band");
  band.SetAnchorMin({0, 0});
  band.SetAnchorMax({1, 0});
  band.SetOffsetMin({10, 0});
  band.SetOffsetMax({-10, 50});
  // At 720 high the scale is 1, so the corner is 1280 - 300 = 980 and 720 - 100 = 620. At 360 high
  // it is one half: 300 by 100 becomes 150 by 50, giving 490 and 310.
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Pinned", {1280, 720}), {980, 620}, {1280, 720}, "top-right corner");
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Band", {1280, 720}), {10, 0}, {1270, 50}, "stretched band");
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Pinned", {640, 360}), {490, 310}, {640, 360}, "half the screen");
}

TEST_F(Layout, AWidgetNothingPlacesFillsItsParentAndIsMarkedUnplaced) {
  auto& fixed = Panel(canvas, "Fixed");
  fixed.SetSize({100, 100});
  Panel(fixed.object(), "Loose");
  fixed.object().CreateChild("Hidden").SetActive(false);
  const auto placed = WidgetLayout::LayOut(rt, {1800, 1000});
  // The canvas, the placed panel and its loose child: the hidden one is left out.
  ASSERT_EQ(placed.size(), 3u);
  // Parents come before children, with the canvas at index 0. The default anchors centre the
  // panel: 1800 / 2 - 69.44 = 830.56.
  EXPECT_TRUE(placed[1].placed);
  EXPECT_FALSE(placed[2].placed);
  // 100 pixels of the 720 reference are 138.9 of this screen, and the loose child has them all.
  ExpectRect(placed[1].rect, {830.56f, 430.56f}, {969.44f, 569.44f}, "placed by its rect");
  ExpectRect(placed[2].rect, placed[1].rect.min, placed[1].rect.max, "its parent's rectangle");
}

TEST_F(Layout, OnlyShownCanvasesAreLaidOut) {
  Panel(canvas, "Shown");
  // This panel has no canvas above it, so it has no rectangle although it is active.
  rt.CreateObject("Loose").AddComponent<ui::Panel>();
  SceneObject& off = rt.CreateObject("OffCanvas");
  off.AddComponent<ui::Canvas>();
  Panel(off, "Inside");
  // Switching off the canvas object is enough to drop the panel inside it, which is itself still
  // active.
  off.SetActive(false);
  EXPECT_TRUE(WidgetLayout::RectOf(rt, "Canvas/Shown", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "Loose", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "OffCanvas/Inside", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "No/Such", {800, 600}));
}
