/*
 * Lays out small scene trees from JSON sheets written to a temporary folder and compares the
 * resulting rectangles, looks and fault messages with worked values. A canvas object's name picks
 * its folder under Layouts, a sheet is named after a screen object below that canvas, and the
 * sheet's keys are paths below that screen, with "" for the screen itself. The tests write their
 * sheets first, then build the matching objects, then ask for a layout or a fault list. Positions
 * are worked out at 1280x720 and grow with the screen's height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typeface.h"
#include "platform/ui/WidgetLayout.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The tests count on these values. The card's corner of 8 and the body's font 18 and left
// alignment are there to be overridden by an entry, and "tab" is the one style with a nested
// "selected" state.
constexpr const char* kStyles = R"({ "styles": {
  "card":   { "background": "#112233", "corner": 8, "dim": true },
  "body":   { "font": 18, "colour": "#FFFFFF", "align": "left" },
  "action": { "background": "#F2B705", "font": 22, "bold": true, "colour": "#16202A", "align": "centre" },
  "tab":    { "background": "#2C3E50", "font": 18, "colour": "#FFFFFF", "selected": { "background": "#F2B705", "colour": "#16202A" } }
} })";

// Top-left rectangle in pixels, as screenshots count.
struct Seen {
  float x, y, w, h;
};

// A fixture tree: assets with a Styles.json and the canvas "Fix"'s files, a canvas to lay out.
class LayoutSheets : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so the folder, the runtime and the resource
  // root are set up afresh every time. Creating Layouts/Fix also creates the Layouts folder that
  // Styles.json goes into.
  void SetUp() override {
    fs::create_directories(temp_.Path() / "Layouts/Fix");
    WriteBytes(temp_.Path() / "Layouts/Styles.json", kStyles);
    Resources::SetRoot(temp_.Path());
  }
  // The screen's name goes into both the file name and the "screen" member, because a difference
  // between the two is reported as a fault. The widgets text is pasted in as raw JSON, so it must
  // be a list of members without a trailing comma.
  void Sheet(const std::string& screen, const std::string& widgets) {
    WriteBytes(temp_.Path() / ("Layouts/Fix/" + screen + ".json"),
               R"({ "screen": ")" + screen + R"(", "widgets": {)" + widgets + "} }");
  }
  // The object's name ties it to the sheets in Layouts/Fix, and every path the tests look up below
  // it starts with "Fix/".
  SceneObject& Canvas() {
    SceneObject& canvas = rt.CreateObject("Fix");
    canvas.AddComponent<ui::Canvas>();
    return canvas;
  }
  static SceneObject& Panel(SceneObject& parent, const std::string& name) {
    SceneObject& child = parent.CreateChild(name);
    child.AddComponent<ui::Panel>();
    return child;
  }
  // Returns the text component and not the object, so that a test can go on to change it, as one
  // does with SetEnabled(false).
  static ui::Text& Label(SceneObject& parent, const std::string& name, std::string text) {
    auto& label = parent.CreateChild(name).AddComponent<ui::Text>();
    label.SetText(std::move(text));
    return label;
  }
  // The text child is named "Caption" for every button, so its path is the button's path plus
  // "/Caption", both in a sheet's key and in a lookup.
  static SceneObject& Press(SceneObject& parent, const std::string& name, std::string caption) {
    SceneObject& button = parent.CreateChild(name);
    button.AddComponent<ui::Button>();
    Label(button, "Caption", std::move(caption));
    return button;
  }
  // Runs a whole new layout on each call, so changes made to the scene since the last call are
  // seen. The result points into placed_, which the next call of Placed or At replaces: copy what
  // must outlive that, or finish with one reference before asking for another.
  const ui::PlacedObject& Placed(const std::string& path, glm::vec2 screen = {1280, 720}) {
    placed_ = ui::WidgetLayout::LayOut(rt, screen);
    const SceneObject* target = rt.Find(path);
    const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const auto& p) { return p.object == target; });
    // A wrong path ends here too, as Find then gives nothing that is in the list. The exception
    // fails the test with the path in its message. An object that is in the list but has no
    // matching entry is returned, with its placed flag false.
    if (found == placed_.end()) throw std::runtime_error(path + " is not laid out");
    return *found;
  }
  Seen At(const std::string& path, glm::vec2 screen = {1280, 720}) {
    const ui::Rect r = Placed(path, screen).rect;
    // The layout's y axis points up, so the top edge is max.y and the distance from the top of the
    // screen is the height less that. A box whose top is at 684 on a 720 line screen is seen at
    // 36.
    return {r.min.x, screen.y - r.max.y, r.size().x, r.size().y};
  }
  static void Expect(const Seen& seen, const Seen& want, const std::string& what) {
    // The tolerance takes up float rounding from scaling and centring; a shift of even a tenth of
    // a pixel still fails.
    EXPECT_NEAR(seen.x, want.x, 0.01f) << what;
    EXPECT_NEAR(seen.y, want.y, 0.01f) << what;
    EXPECT_NEAR(seen.w, want.w, 0.01f) << what;
    EXPECT_NEAR(seen.h, want.h, 0.01f) << what;
  }
  // Checks the scene at two sizes of the same shape, so a fault that depends on the screen can be
  // listed once for each. The typeface is static, so it is made once and shared by the tests that
  // call this.
  std::vector<std::string> Faults() {
    static const ui::Typeface typeface;
    const glm::vec2 screens[] = {{1280, 720}, {1920, 1080}};
    return ui::LayoutCheck::Run(rt, typeface, screens).faults;
  }
  // One fault has to satisfy both conditions. An empty part is found in any string, so passing ""
  // asks whether there is any fault at all that begins with start.
  static bool Has(const std::vector<std::string>& faults, const std::string& start, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& f) { return f.starts_with(start) && f.find(part) != std::string::npos; });
  }

  // Members are destroyed in reverse order, so the folder is declared first to outlive the runtime
  // that reads from it, and placed_, which holds pointers to scene objects, goes before the
  // runtime.
  TempFolder temp_;
  Runtime rt;
  std::vector<ui::PlacedObject> placed_;
};

// Offsets move a widget right and down from its anchor point, so the right and bottom anchors use
// negative values to move inwards. Mid, for example, is centred on (640, 360), moved up 100 to
// (640, 260), and with a size of 300x60 starts at (490, 230).
TEST_F(LayoutSheets, AnchorsPlaceByTheParentsPointsAndScaleWithTheHeight) {
  Sheet("Screen", R"(
    "":       { "anchor": "stretch", "margins": [16, 16, 16, 16] },
    "TL":     { "anchor": "top-left", "offset": [10, 20], "size": [100, 50] },
    "Top":    { "anchor": "top", "size": [200, 40] },
    "TR":     { "anchor": "top-right", "offset": [-10, 20], "size": [100, 50] },
    "Mid":    { "anchor": "centre", "offset": [0, -100], "size": [300, 60] },
    "Right":  { "anchor": "right", "size": [44, 44] },
    "BL":     { "anchor": "bottom-left", "size": [120, 64] },
    "Bottom": { "anchor": "bottom", "offset": [0, -8], "size": [400, 56] },
    "BR":     { "anchor": "bottom-right", "size": [120, 64] },
    "Left":   { "anchor": "left", "offset": [4, 0], "size": [64, 208] })");
  SceneObject& screen = Panel(Canvas(), "Screen");
  for (const char* name : {"TL", "Top", "TR", "Mid", "Right", "BL", "Bottom", "BR", "Left"}) Panel(screen, name);
  struct Case {
    const char* name;
    Seen at720, at1080;
  };
  // The screen is the canvas less 16 px a side: 1248x688 from (16, 16); at 1080 lines all is x1.5.
  const Case cases[] = {
      {"", {16, 16, 1248, 688}, {24, 24, 1872, 1032}},
      {"TL", {26, 36, 100, 50}, {39, 54, 150, 75}},
      {"Top", {540, 16, 200, 40}, {810, 24, 300, 60}},
      {"TR", {1154, 36, 100, 50}, {1731, 54, 150, 75}},
      {"Mid", {490, 230, 300, 60}, {735, 345, 450, 90}},
      {"Right", {1220, 338, 44, 44}, {1830, 507, 66, 66}},
      {"BL", {16, 640, 120, 64}, {24, 960, 180, 96}},
      {"Bottom", {440, 640, 400, 56}, {660, 960, 600, 84}},
      {"BR", {1144, 640, 120, 64}, {1716, 960, 180, 96}},
      {"Left", {20, 256, 64, 208}, {30, 384, 96, 312}},
  };
  // Each widget is laid out at both sizes from the same scene. In the wide window after the loop
  // the scale is still 1080 / 720 = 1.5: the parent's right edge is 2560 - 24 = 2536, the offset
  // takes 15 and the width 150, which leaves x at 2371.
  for (const Case& c : cases) {
    const std::string path = *c.name ? std::string("Fix/Screen/") + c.name : "Fix/Screen";
    Expect(At(path), c.at720, path + " at 1280x720");
    Expect(At(path, {1920, 1080}), c.at1080, path + " at 1920x1080");
  }
  // A wider window gives only width: the right edge's widgets stay at the right edge.
  Expect(At("Fix/Screen/TR", {2560, 1080}), {2371, 54, 150, 75}, "right edge of a wide window");
}

TEST_F(LayoutSheets, AStackPlacesTheActiveUnanchoredChildrenOneAfterTheOtherAlsoWhenMadeLater) {
  // The padding's first three numbers are left, top and right. An item size of -1 means the inner
  // extent on that axis: a row is 400 - 8 - 8 = 384 wide. An entry with a size but no anchor, such
  // as Tall, stays in the stack with its own size, while an anchor takes a child out of it.
  Sheet("List", R"(
    "":        { "anchor": "top-left", "size": [400, 300],
                 "stack": { "direction": "down", "spacing": 4, "item": [-1, 40], "padding": [8, 10, 8, 0] } },
    "Tall":    { "size": [200, 60] },
    "Pinned":  { "anchor": "bottom-right", "size": [50, 50] },
    "Bar":     { "anchor": "bottom-left", "size": [300, 30], "stack": { "direction": "right", "spacing": 10, "item": [40, -1] } })");
  SceneObject& list = Panel(Canvas(), "List");
  // Children are stacked in the order they are made. A takes 10 to 50, the inactive Hidden takes
  // neither a place nor a gap, and Tall starts at 50 + 4 = 54. No entry names A, so its size comes
  // from the stack's item.
  Panel(list, "A");
  Panel(list, "Hidden").SetActive(false);
  Panel(list, "Tall");
  Panel(list, "Pinned");
  SceneObject& bar = Panel(list, "Bar");
  Panel(bar, "X");
  Panel(bar, "Y");
  Expect(At("Fix/List/A"), {8, 10, 384, 40}, "first item, the inner width");
  Expect(At("Fix/List/Tall"), {8, 54, 200, 60}, "its own size, after the hidden one took no place");
  Expect(At("Fix/List/Pinned"), {350, 250, 50, 50}, "an anchored child is not stacked");
  // Bar is anchored at the bottom of the 300 high list, so its top is at 270. Y comes after X's
  // width of 40 and a gap of 10.
  Expect(At("Fix/List/Bar/Y"), {50, 270, 40, 30}, "a row to the right, the inner height");
  // A row made after the first layout takes the next place, by the same entries.
  Panel(list, "Late");
  // Tall ends at 54 + 60 = 114, and the spacing of 4 puts the new row at 118. Pinned and Bar were
  // made before it but are anchored, so they do not push it down.
  Expect(At("Fix/List/Late"), {8, 118, 384, 40}, "a row made later");
  EXPECT_TRUE(Placed("Fix/List/Late").placed);
}

TEST_F(LayoutSheets, TheFirstMatchingKeyInFileOrderAppliesAndPatternsMatchOneName) {
  // The keys run from specific to general, since a later key that also matches is passed over.
  // With "*" first, Row_2 would be 200 wide instead of 100. Each entry has its own width, so the
  // width alone tells which one was applied.
  Sheet("Rows", R"(
    "":             { "anchor": "stretch" },
    "Row_1/Name":   { "anchor": "top-left", "size": [10, 10] },
    "Row_*/Name":   { "anchor": "top-left", "size": [20, 20] },
    "*/Name":       { "anchor": "top-left", "size": [30, 30] },
    "Row_*":        { "anchor": "top-left", "size": [100, 100] },
    "*":            { "anchor": "top-left", "size": [200, 200] }
)");
  SceneObject& rows = Panel(Canvas(), "Rows");
  for (const char* row : {"Row_1", "Row_2", "Other"}) Label(Panel(rows, row), "Name", "x");
  Panel(Panel(rows, "Other2"), "Deep");
  EXPECT_EQ(At("Fix/Rows/Row_1/Name").w, 10) << "the specific key comes first";
  EXPECT_EQ(At("Fix/Rows/Row_2/Name").w, 20) << "a prefix";
  EXPECT_EQ(At("Fix/Rows/Other/Name").w, 30) << "any name";
  EXPECT_EQ(At("Fix/Rows/Row_2").w, 100);
  EXPECT_EQ(At("Fix/Rows/Other").w, 200);
  // "*" is one segment: it does not reach a grandchild.
  EXPECT_FALSE(Placed("Fix/Rows/Other2/Deep").placed);
}

TEST_F(LayoutSheets, LooksComeFromTheStyleWithTheEntrysOwnKeysOverAndAButtonHandsItsToItsCaption) {
  // "Go/Caption" gives only a colour, so the caption's font 22 and bold have to come from the
  // "action" look of its button. The card's own corner of 12 stands against the style's 8, and dim
  // comes from the style alone.
  Sheet("Card", R"(
    "":       { "anchor": "centre", "size": [600, 400], "style": "card", "corner": 12 },
    "Title":  { "anchor": "top", "size": [500, 40], "style": "body", "font": 28, "align": "centre" },
    "Go":     { "anchor": "bottom-right", "size": [160, 48], "style": "action" },
    "Go/Caption": { "colour": "#FF0000" })");
  SceneObject& card = Panel(Canvas(), "Card");
  Label(card, "Title", "Over");
  Press(card, "Go", "CONTINUE");
  // Taken by value, because the lookup of the title further down replaces the list that the
  // reference came from.
  const ui::LayoutLook card_ = Placed("Fix/Card").look;
  EXPECT_EQ(card_.background, (Color{0x11, 0x22, 0x33, 255}));
  EXPECT_EQ(card_.corner, 12.0f);
  EXPECT_EQ(card_.dim, true);
  const ui::LayoutLook title = Placed("Fix/Card/Title").look;
  EXPECT_EQ(title.font, 28.0f);
  EXPECT_EQ(title.align, ui::TextAlign::Centre);
  EXPECT_EQ(title.colour, Color::White());
  const ui::PlacedObject& caption = Placed("Fix/Card/Go/Caption");
  EXPECT_TRUE(caption.placed) << "a caption fills its button";
  EXPECT_EQ(caption.look.font, 22.0f);
  EXPECT_EQ(caption.look.bold, true);
  EXPECT_EQ(caption.look.colour, Color::Red()) << "its own key wins";
  EXPECT_FALSE(caption.look.background) << "the box's keys stay with the button";
}

// The chosen tab is held not interactable: with a selected state in its look it reads as selected,
// caption included, while a button without one stays a disabled one.
TEST_F(LayoutSheets, TheChosenTabTakesItsSelectedStateAndADisabledButtonDoesNot) {
  // "Last" and "Plain" have to stand before "*", which would otherwise take them first. "First"
  // and "Second" fall through to "*" and get the plain tab style. "Last" gives just an edge for
  // its selected state, so its selected background can only come from the style.
  Sheet("Tabs", R"(
    "":          { "anchor": "top-left", "size": [600, 48], "stack": { "direction": "right", "spacing": 8, "item": [140, 48] } },
    "Last":      { "style": "tab", "selected": { "edge": "#FF0000" } },
    "Plain":     { "style": "action" },
    "*":         { "style": "tab" })");
  SceneObject& tabs = Panel(Canvas(), "Tabs");
  for (const char* name : {"First", "Second", "Last", "Plain"}) Press(tabs, name, name);
  // First stays interactable and serves as the tab that is not chosen. The other three are
  // switched off alike, so what sets Plain apart is its look, which has no selected state.
  for (const char* name : {"Second", "Last", "Plain"}) tabs.Find(name)->GetComponent<ui::Button>()->SetInteractable(false);

  const ui::PlacedObject& open = Placed("Fix/Tabs/First");
  EXPECT_FALSE(open.selected);
  EXPECT_EQ(open.look.background, (Color{0x2C, 0x3E, 0x50, 255}));
  EXPECT_EQ(Placed("Fix/Tabs/First/Caption").look.colour, Color::White());

  const ui::PlacedObject& chosen = Placed("Fix/Tabs/Second");
  EXPECT_TRUE(chosen.selected);
  EXPECT_EQ(chosen.look.background, (Color{0xF2, 0xB7, 0x05, 255}));
  // This lookup replaces the list behind chosen, so chosen must not be read from here on.
  const ui::PlacedObject& caption = Placed("Fix/Tabs/Second/Caption");
  EXPECT_TRUE(caption.selected) << "drawn at full strength with its tab";
  EXPECT_EQ(caption.look.colour, (Color{0x16, 0x20, 0x2A, 255}));
  EXPECT_EQ(caption.look.font, 18.0f);

  const ui::PlacedObject& own = Placed("Fix/Tabs/Last");
  EXPECT_EQ(own.look.background, (Color{0xF2, 0xB7, 0x05, 255})) << "the entry's selected keys add to the style's";
  EXPECT_EQ(own.look.edge, Color::Red());

  EXPECT_FALSE(Placed("Fix/Tabs/Plain").selected) << "no selected state: a disabled button";
  EXPECT_FALSE(Placed("Fix/Tabs/Plain/Caption").selected);
}

TEST_F(LayoutSheets, FaultyFilesAreReportedAndTheirGoodEntriesStillApply) {
  // Each entry but "" and "Good" has one mistake, so each should give one fault. "Good" comes last
  // to show that reading goes on after the faulty ones.
  Sheet("Broken", R"(
    "":        { "anchor": "stretch" },
    "Typo":    { "anchor": "top-left", "size": [10, 10], "colr": "#FFFFFF" },
    "Where":   { "anchor": "upper-left", "size": [10, 10] },
    "NoSize":  { "anchor": "top" },
    "Style":   { "anchor": "top", "size": [10, 10], "style": "fancy" },
    "Colour":  { "anchor": "top", "size": [10, 10], "background": "red" },
    "Short":   { "anchor": "top", "size": [10] },
    "Stack":   { "anchor": "top", "size": [10, 10], "stack": { "direction": "up", "item": [1, 1] } },
    "Chosen":  { "anchor": "top", "size": [10, 10], "selected": { "selected": {} } },
    "Pick":    { "anchor": "top", "size": [10, 10], "selected": "#FFFFFF" },
    "Good":    { "anchor": "top-left", "offset": [5, 5], "size": [50, 50] })");
  // Torn ends before its braces are closed, so it fails as JSON text. Named parses but has two
  // mistakes, an extra member and a screen name that is not its file's, and so gives two faults.
  WriteBytes(temp_.Path() / "Layouts/Fix/Torn.json", R"({ "screen": "Torn", "widgets": { )");
  WriteBytes(temp_.Path() / "Layouts/Fix/Named.json", R"({ "screen": "Other", "widgets": {}, "extra": 1 })");
  SceneObject& broken = Panel(Canvas(), "Broken");
  Panel(broken, "Good");
  // No objects exist for the faulty entries, nor for the screens Torn and Named: these faults come
  // from reading the canvas's files, not from laying out the scene.
  const auto& faults = rt.Find("Fix")->GetComponent<ui::Canvas>()->layout().faults();
  const std::pair<const char*, const char*> expected[] = {
      {"Layouts/Fix/Broken.json: widgets.\"Typo\"", "unknown member \"colr\""},
      {"Layouts/Fix/Broken.json: widgets.\"Where\"", "unknown anchor"},
      {"Layouts/Fix/Broken.json: widgets.\"NoSize\"", "needs a \"size\""},
      {"Layouts/Fix/Broken.json: widgets.\"Style\"", "unknown style"},
      {"Layouts/Fix/Broken.json: widgets.\"Colour\"", "#RRGGBB"},
      {"Layouts/Fix/Broken.json: widgets.\"Short\"", "[x, y]"},
      {"Layouts/Fix/Broken.json: widgets.\"Stack\"", "down or right"},
      {"Layouts/Fix/Broken.json: widgets.\"Chosen\".selected", "unknown member \"selected\""},
      {"Layouts/Fix/Broken.json: widgets.\"Pick\"", "\"selected\" must be an object"},
      {"Layouts/Fix/Torn.json: text", ""},
      {"Layouts/Fix/Named.json: extra", "unknown member"},
      {"Layouts/Fix/Named.json: screen", "differs from the file's name"},
  };
  for (const auto& [start, part] : expected) EXPECT_TRUE(Has(faults, start, part)) << start << " ... " << part;
  // Together with the loop above this rules out extra faults: nine from Broken, one from Torn and
  // two from Named make twelve.
  EXPECT_EQ(faults.size(), std::size(expected));
  Expect(At("Fix/Broken/Good"), {5, 5, 50, 50}, "a good entry beside faulty ones");
  EXPECT_TRUE(Has(Faults(), "layout file Fix: Layouts/Fix/Broken.json", "colr")) << "the check reports them";
}

TEST_F(LayoutSheets, TheCheckNamesEachKindOfFaultOfTheScreenAsItIsNow) {
  // At 1280x720 Field spans x 1144 to 1240 and Pause 1220 to 1264 on the same lines, so they
  // overlap by 20. Edge spans 1180 to 1380, which leaves 100 off screen. Name is as narrow as
  // Score, but its "ellipsis" fit allows the text to be cut. The colour of Clear has alpha 00, so
  // its text is not held to its box.
  Sheet("Hud", R"(
    "":          { "anchor": "stretch" },
    "Pause":     { "anchor": "top-right", "offset": [-16, 16], "size": [44, 44] },
    "Field":     { "anchor": "top-right", "offset": [-40, 16], "size": [96, 44] },
    "Tiny":      { "anchor": "top-left", "offset": [16, 16], "size": [96, 30] },
    "Score":     { "anchor": "bottom", "size": [60, 40], "font": 22 },
    "Name":      { "anchor": "bottom-left", "size": [60, 40], "font": 18, "fit": "ellipsis" },
    "Small":     { "anchor": "left", "size": [200, 40], "font": 12 },
    "Edge":      { "anchor": "right", "offset": [100, 0], "size": [200, 40] },
    "Clear":     { "anchor": "centre", "size": [10, 10], "colour": "#FFFFFF00" })");
  SceneObject& hud = Panel(Canvas(), "Hud");
  Press(hud, "Pause", "II");
  Press(hud, "Field", "FIELD");
  Press(hud, "Tiny", "AUTO");
  Label(hud, "Score", "123/4 (12.3)");
  Label(hud, "Name", "A very long batsman's name");
  Label(hud, "Small", "note");
  Panel(hud, "Edge").AddComponent<ui::Image>();
  Label(hud, "Clear", "a text nobody sees in a box too small for it");
  Label(hud, "Loose", "nothing places me");
  // Quiet has no entry either, like Loose, but its text is disabled and so is not reported.
  Label(hud, "Quiet", "disabled").SetEnabled(false);
  const auto faults = Faults();
  const std::pair<const char*, const char*> expected[] = {
      {"Fix/Hud/Field: ", "overlaps the button Fix/Hud/Pause at 1280x720"},
      {"Fix/Hud/Tiny: ", "under 40 on a side"},
      {"Fix/Hud/Score: ", "text \"123/4 (12.3)\" needs"},
      {"Fix/Hud/Small: ", "text is 12 px, under 14"},
      {"Fix/Hud/Edge: ", "partly off screen at 1280x720"},
      {"Fix/Hud/Edge: ", "partly off screen at 1920x1080"},
      {"Fix/Hud/Loose: ", "no layout entry places it"},
  };
  for (const auto& [start, part] : expected) EXPECT_TRUE(Has(faults, start, part)) << start << part;
  // These are looked up by prefix. The colon after Pause limits that one to the button itself: the
  // overlap is reported under Field, and Pause is named only in the rest of that message.
  for (const char* quiet : {"Fix/Hud/Name", "Fix/Hud/Clear", "Fix/Hud/Quiet", "Fix/Hud/Pause:"})
    EXPECT_FALSE(Has(faults, quiet, "")) << quiet << " has no fault";
}

TEST_F(LayoutSheets, TheCheckNamesTheTextsAndControlsAnOverlayHides) {
  // At 1280x720 the band covers x 406 to 874 and y 0 to 60. Result starts at (80, 32), so Heading
  // covers y 42 to 112, and Rate x 96 to 496 and y 48 to 92: both reach under the band. Summary
  // starts at 32 + 82 = 114, below it. Picture and Score do reach under it, but Picture is an
  // image and Score is already behind the dimming Result.
  Sheet("Hud", R"(
    "":          { "anchor": "stretch" },
    "Score":     { "anchor": "top", "offset": [0, 8], "size": [300, 40] })");
  Sheet("Result", R"(
    "":          { "anchor": "centre", "size": [1120, 656], "background": "#16202A", "dim": true },
    "Heading":   { "anchor": "top", "offset": [0, 10], "size": [640, 70], "font": 28 },
    "Rate":      { "anchor": "top-left", "offset": [16, 16], "size": [400, 44] },
    "Picture":   { "anchor": "top", "size": [100, 24] },
    "Summary":   { "anchor": "top", "offset": [0, 82], "size": [640, 32] })");
  fs::create_directories(temp_.Path() / "Layouts/Ad");
  fs::create_directories(temp_.Path() / "Layouts/Cover");
  WriteBytes(temp_.Path() / "Layouts/Ad/Band.json", R"({ "screen": "Band", "widgets": {
    "":          { "anchor": "top", "size": [468, 60], "background": "#F5F7FA" },
    "Headline":  { "anchor": "left", "offset": [62, 0], "size": [240, 28] } } })");
  WriteBytes(temp_.Path() / "Layouts/Cover/Full.json", R"({ "screen": "Full", "widgets": {
    "":          { "anchor": "stretch", "background": "#000000" },
    "Close":     { "anchor": "top", "size": [160, 48] } } })");
  SceneObject& game = Canvas();
  Label(Panel(game, "Hud"), "Score", "123/4");
  SceneObject& result = Panel(game, "Result");
  Label(result, "Heading", "VICTORY!");
  Press(result, "Rate", "RATE US");
  result.CreateChild("Picture").AddComponent<ui::Image>();
  Label(result, "Summary", "INDIA WON BY 8 RUNS");
  SceneObject& ad = rt.CreateObject("Ad");
  ad.AddComponent<ui::Canvas>().SetOverlay(true);
  Label(Panel(ad, "Band"), "Headline", "PLAY FREE");
  SceneObject& cover = rt.CreateObject("Cover");
  cover.AddComponent<ui::Canvas>();
  Press(Panel(cover, "Full"), "Close", "CLOSE");
  // The cover fills the screen, so it is kept inactive for the first check, which is about the
  // band alone.
  cover.SetActive(false);
  const auto faults = Faults();
  for (const char* hidden : {"Fix/Result/Heading: ", "Fix/Result/Rate: "})
    for (const char* at : {"at 1280x720", "at 1920x1080"})
      EXPECT_TRUE(Has(faults, hidden, std::string("lies under Ad/Band ") + at)) << hidden << at;
  // The last prefix ends in a slash, so it would match a fault that names a child of the band.
  // Headline also reaches over Heading, but the band with its background is what gets named.
  for (const char* clear : {"Fix/Result/Summary", "Fix/Result/Picture", "Fix/Hud/Score", "Fix/Result/Heading: lies under Ad/Band/"})
    EXPECT_FALSE(Has(faults, clear, "lies under")) << clear << " is clear of the banner, not text, or dimmed";

  // A full-screen ad shown after the banner lies over it.
  cover.SetActive(true);
  // Close covers x 560 to 720 and y 0 to 48, wholly within the band's area, so the absence of a
  // fault rests on which canvas is in front and not on position. The prefix has no colon, so it
  // takes in the button's caption as well.
  EXPECT_FALSE(Has(Faults(), "Cover/Full/Close", "")) << "drawn over the banner, not under it";
}

TEST_F(LayoutSheets, AScreenThatReadsWellPassesTheCheck) {
  // Keeps within the limits that the fault tests cross: buttons 48 high against the least side of
  // 40, fonts of 22 and 28 against 14, and boxes that are apart and on screen.
  Sheet("Pause", R"(
    "":          { "anchor": "stretch" },
    "Heading":   { "anchor": "top", "offset": [0, 20], "size": [600, 40], "style": "body", "font": 28 },
    "Resume":    { "anchor": "bottom-right", "offset": [-24, -24], "size": [160, 48], "style": "action" },
    "Quit":      { "anchor": "bottom-left", "offset": [24, -24], "size": [160, 48], "style": "action" })");
  SceneObject& pause = Panel(Canvas(), "Pause");
  Label(pause, "Heading", "PAUSED");
  Press(pause, "Resume", "RESUME");
  Press(pause, "Quit", "QUIT");
  static const ui::Typeface typeface;
  const glm::vec2 screens[] = {{1280, 720}, {1920, 1080}};
  // Calls the check directly instead of through Faults, because the widget count is needed too.
  // Without that count, a check that looked at nothing would also pass with no faults.
  const auto report = ui::LayoutCheck::Run(rt, typeface, screens);
  // The streamed message is evaluated only when the expectation fails, so front() is not reached
  // on an empty list.
  EXPECT_TRUE(report.faults.empty()) << report.faults.front();
  EXPECT_EQ(report.widgets, 5u) << "the heading, two buttons and their captions";
}

}  // namespace
}  // namespace platform
