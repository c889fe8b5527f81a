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
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Pinned", {1920, 1080}), {1620, 980}, {1920, 1080}, "top-right corner");
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Band", {1920, 1080}), {10, 0}, {1910, 50}, "stretched band");
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Pinned", {960, 540}), {810, 490}, {960, 540}, "half the screen");
}

TEST_F(Layout, WidgetsWithoutARectShareTheirParentAsAGridInChildOrder) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Panel(canvas, name);
  canvas.CreateChild("Hidden").SetActive(false);
  auto& fixed = Panel(canvas, "Fixed");
  fixed.SetSize({100, 100});
  // Five in a grid of three columns and two rows from the top-left; the hidden and the placed
  // ones take no cell.
  const auto a = WidgetLayout::RectOf(rt, "Canvas/A", {1800, 1000});
  const auto e = WidgetLayout::RectOf(rt, "Canvas/E", {1800, 1000});
  ExpectRect(a, {4, 504}, {596, 996}, "first cell, top-left");
  ExpectRect(e, {604, 4}, {1196, 496}, "fifth cell, second row");
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "Canvas/Hidden", {1800, 1000}));
  // 100 pixels of the 1080 reference are 92.6 of this screen.
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/Fixed", {1800, 1000}), {853.70f, 453.70f}, {946.30f, 546.30f}, "placed by its rect");
  // A child of a cell shares that cell.
  rt.Find("Canvas/A")->CreateChild("Label").AddComponent<ui::Text>();
  ExpectRect(WidgetLayout::RectOf(rt, "Canvas/A/Label", {1800, 1000}), {8, 508}, {592, 992}, "inside its cell");
}

TEST_F(Layout, OnlyShownCanvasesAreLaidOut) {
  Panel(canvas, "Shown");
  rt.CreateObject("Loose").AddComponent<ui::Panel>();
  SceneObject& off = rt.CreateObject("OffCanvas");
  off.AddComponent<ui::Canvas>();
  Panel(off, "Inside");
  off.SetActive(false);
  EXPECT_TRUE(WidgetLayout::RectOf(rt, "Canvas/Shown", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "Loose", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "OffCanvas/Inside", {800, 600}));
  EXPECT_FALSE(WidgetLayout::RectOf(rt, "No/Such", {800, 600}));
}
