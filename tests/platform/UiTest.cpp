/*
 * Checks the widgets' state rules, their text dump and simulated clicks, on a small canvas without
 * drawing anything. Listeners append to local lists or count calls, so the tests see how often and
 * in which order changes are reported as well as the final value. Most setters share one pattern:
 * bring the value into range, compare it with the current one, and notify only on a difference.
 * Clicks find a widget by path or object and either fire its listeners or refuse with a logged
 * reason. Destroyed objects stay in memory until the next Step, which lets a listener destroy its
 * own panel.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Click.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiScriptVerbs.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Gives each test its own runtime and canvas. The runtime is declared before the canvas reference
// because that reference is made from it.
class Ui : public ::testing::Test {
 protected:
  Ui() { canvas.AddComponent<Canvas>(); }

  template <class T>
  T& Add(const std::string& name, SceneObject* parent = nullptr) {
    // With no parent given, the widget goes directly below the canvas. The runtime owns the
    // object, so the returned reference is good until that object is destroyed and freed.
    return rt.CreateObject(name, parent ? parent : &canvas).AddComponent<T>();
  }

  Runtime rt;
  SceneObject& canvas = rt.CreateObject("Canvas");
};

}  // namespace

// ---- Widgets keep their state ----

TEST_F(Ui, ToggleNotifiesEachChangeOnceWithTheNewValue) {
  Toggle& toggle = Add<Toggle>("Loft");
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  EXPECT_EQ(seen, std::vector<bool>{true});
  toggle.SetIsOn(false);
  toggle.SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(seen.size(), 2u);

  // A listener that refuses "off" sets it back: both changes are reported, in order.
  toggle.onValueChanged.AddListener([&](bool on) {
    if (!on) toggle.SetIsOn(true);
  });
  // The first listener records false, then the second sets the toggle back from inside the same
  // notification. That nested change reports true to both, and the second listener does nothing on
  // true, so the calls end there.
  toggle.SetIsOn(false);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
}

TEST_F(Ui, ToggleGroupKeepsOneOnAndSurvivesEitherSideBeingFreed) {
  SceneObject& groupObject = rt.CreateObject("Group", &canvas);
  ToggleGroup& group = groupObject.AddComponent<ToggleGroup>();
  std::vector<std::string> journal;
  auto make = [&](const std::string& name) -> Toggle& {
    Toggle& t = Add<Toggle>(name);
    t.SetGroup(&group);
    t.onValueChanged.AddListener([&journal, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
    return t;
  };
  Toggle& a = make("A");
  Toggle& b = make("B");
  Toggle& c = make("C");

  a.SetIsOn(true);
  b.SetIsOn(true);
  // The member that was on is switched off and reported before the new one reports, so listeners
  // do not hear of two being on.
  EXPECT_EQ(journal, (std::vector<std::string>{"A:on", "A:off", "B:on"}));
  EXPECT_EQ(group.activeToggle(), &b);
  // The group allows none to be on: switching off the active member does not pick another.
  b.SetIsOn(false);
  EXPECT_EQ(group.activeToggle(), nullptr);

  // Joining while on turns the member that is on off.
  c.SetGroup(nullptr);
  a.SetIsOn(true);
  // Outside the group, this toggle can be on together with a member; joining again is what forces
  // the choice, and the newcomer wins.
  c.SetIsOn(true);
  c.SetGroup(&group);
  EXPECT_FALSE(a.isOn());
  EXPECT_EQ(group.activeToggle(), &c);
  // Setting without notifying keeps the rule, silently.
  journal.clear();
  // Notification is left out for the member that is pushed off too, which is why the journal stays
  // empty.
  b.SetIsOnWithoutNotify(true);
  EXPECT_FALSE(c.isOn());
  EXPECT_TRUE(journal.empty());

  rt.Destroy(c.object());
  // The freed toggle must be gone from the group's list, or the next change would go through a
  // dangling pointer.
  rt.Step();
  EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&a, &b}));
  // Switches b off through the group, so that b can be switched on again below once the group is
  // gone.
  a.SetIsOn(true);

  rt.Destroy(groupObject);
  rt.Step();
  EXPECT_EQ(a.group(), nullptr);
  // With the group freed its rule is gone as well, so a stays on beside b.
  b.SetIsOn(true);
  EXPECT_TRUE(a.isOn());
}

TEST_F(Ui, FillAmountIsClampedToZeroToOneAndNaNIsIgnored) {
  Image& image = Add<Image>("Meter");
  LogCapture capture;
  struct Step {
    float set, expected;
  };
  // Setting 0.4 just before the NaN shows that the old value is kept, not reset to an end. The
  // infinities are ordered values and clamp to 1 and 0.
  const Step steps[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {0.4f, 0.4f},
                        {kNaN, 0.4f},   {kInf, 1.0f},  {-kInf, 0.0f}};
  for (const Step& s : steps) {
    image.SetFillAmount(s.set);
    EXPECT_EQ(image.fillAmount(), s.expected) << "set " << s.set;
  }
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "fill amount is not a number"));
}

TEST_F(Ui, SliderClampsIntoItsRangeAndNotifiesOnlyRealChanges) {
  Slider& slider = Add<Slider>("Volume");
  slider.SetMaxValue(10);
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  struct Step {
    float set, expected;
    std::size_t notified;
  };
  // 12 is cut to 10 and reported; 15 is cut to the same 10, so the count stays at 2. NaN changes
  // nothing and is not reported.
  const Step steps[] = {{5, 5, 1}, {12, 10, 2}, {15, 10, 2}, {-3, 0, 3}, {kNaN, 0, 3}, {10, 10, 4}};
  for (const Step& s : steps) {
    slider.SetValue(s.set);
    EXPECT_EQ(slider.value(), s.expected) << "set " << s.set;
    EXPECT_EQ(seen.size(), s.notified) << "set " << s.set;
  }
  // Narrowing the range moves the current value from 10 to 4, which counts as a change and is
  // reported.
  slider.SetMaxValue(4);
  EXPECT_EQ(slider.value(), 4);
  EXPECT_EQ(seen.back(), 4);
  // A reversed range still holds the value between its ends.
  slider.SetMinValue(6);
  // The ends are now 6 and 4, so 9 is brought to the nearer one, 6. A clamp that relies on ordered
  // ends, such as std::clamp, is undefined for such a range.
  slider.SetValue(9);
  EXPECT_EQ(slider.value(), 6);
}

TEST_F(Ui, DropdownClampsItsIndexToTheOptions) {
  Dropdown& dropdown = Add<Dropdown>("Mode");
  dropdown.SetOptions({"ODI", "T20", "Test"});
  std::vector<int> seen;
  dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  struct Step {
    int set, expected;
    std::size_t notified;
  };
  // With three options the last index is 2: 7 becomes 2 and is reported, while 9 becomes the same
  // 2 and is not. A negative index becomes 0.
  const Step steps[] = {{1, 1, 1}, {7, 2, 2}, {9, 2, 2}, {-4, 0, 3}, {2, 2, 4}};
  for (const Step& s : steps) {
    dropdown.SetValue(s.set);
    EXPECT_EQ(dropdown.value(), s.expected) << "set " << s.set;
    EXPECT_EQ(seen.size(), s.notified) << "set " << s.set;
  }
  EXPECT_EQ(dropdown.captionText(), "Test");

  // Index 2 no longer exists and falls back to 0. Replacing or clearing the options moves the
  // index silently, so the count is still 4 at the end.
  dropdown.SetOptions({"Only"});
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(dropdown.captionText(), "Only");
  dropdown.ClearOptions();
  dropdown.SetValue(3);
  // With no options the index rests at 0 and the caption is empty, so callers need no special
  // case.
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(dropdown.captionText(), "");
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Ui, InputFieldCutsTextToTheLimitInCharactersNotBytes) {
  InputField& field = Add<InputField>("RoomCode");
  std::vector<std::string> changes, ends;
  field.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

  field.SetCharacterLimit(3);
  field.SetText("h\xC3\xA9llo");  // "héllo"
  // Three characters but four bytes, since the "é" takes two. A limit counted in bytes would have
  // lost the "l".
  EXPECT_EQ(field.text(), "h\xC3\xA9l");
  field.SetText("h\xC3\xA9lp");  // cut to the same text: no change
  EXPECT_EQ(changes.size(), 1u);
  // Lowering the limit cuts the text already there and reports it as a change.
  field.SetCharacterLimit(2);
  EXPECT_EQ(field.text(), "h\xC3\xA9");
  field.SetText("\xF0\x9F\x8F\x8F\xF0\x9F\x8F\x8F\xF0\x9F\x8F\x8F");  // three four-byte characters
  EXPECT_EQ(field.text(), "\xF0\x9F\x8F\x8F\xF0\x9F\x8F\x8F");
  // A limit of 0 means no limit, not an empty field.
  field.SetCharacterLimit(0);
  field.SetText("no limit now");
  // The four changes are the first cut text, the cut to two characters, the two four-byte
  // characters and the last text.
  EXPECT_EQ(changes.size(), 4u);
  // Setting text from code does not count as ending an edit; that event comes from EndEdit and
  // carries the final text.
  EXPECT_TRUE(ends.empty());
  field.EndEdit();
  EXPECT_EQ(ends, std::vector<std::string>{"no limit now"});
}

TEST_F(Ui, InputFieldTypesAndTakesBackWholeCharactersAndAMaskedOneShowsStars) {
  InputField& field = Add<InputField>("Password");
  std::vector<std::string> changes;
  field.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field.SetCharacterLimit(4);
  field.Append("p\xC3\xA9");  // "pé"
  // Two characters are there and the limit is 4, so both "s" fit and the "!" is dropped.
  field.Append("ss!");
  EXPECT_EQ(field.text(), "p\xC3\xA9ss");
  field.DeleteLast();
  field.DeleteLast();
  field.DeleteLast();
  EXPECT_EQ(field.text(), "p");
  field.DeleteLast();
  // Deleting from an empty field does nothing and is not reported, so the list ends with a single
  // empty string.
  field.DeleteLast();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(changes, (std::vector<std::string>{"p\xC3\xA9", "p\xC3\xA9ss", "p\xC3\xA9s", "p\xC3\xA9", "p", ""}));

  // The literal is split because a hex escape takes in all the hex digits that follow: an unbroken
  // "\xA9c" would be read as one escape.
  field.Append("s\xC3\xA9" "c");
  EXPECT_EQ(field.shown(), "s\xC3\xA9" "c");
  field.SetMasked(true);
  // One star for each character, not each byte: three for a text of four bytes.
  EXPECT_EQ(field.shown(), "***");
  // The masked text must stay out of the description as well, since that is text meant to be
  // printed.
  EXPECT_EQ(field.Describe().find("s\xC3\xA9" "c"), std::string::npos);
}

TEST_F(Ui, ScrollViewClampsItsPositionAndForgetsContentThatIsGone) {
  ScrollView& view = Add<ScrollView>("List");
  EXPECT_EQ(view.normalizedPosition(), glm::vec2(0, 1));
  std::vector<glm::vec2> seen;
  view.onValueChanged.AddListener([&](glm::vec2 p) { seen.push_back(p); });
  view.SetNormalizedPosition({-1.0f, 0.5f});
  // Clamps to the same (0, 0.5) as the call before, so it is not reported. The NaN below is
  // ignored in the same way, leaving two reports.
  view.SetNormalizedPosition({-2.0f, 0.5f});
  view.SetVerticalNormalizedPosition(3.0f);
  view.SetHorizontalNormalizedPosition(kNaN);
  EXPECT_EQ(seen, (std::vector<glm::vec2>{{0, 0.5f}, {0, 1}}));

  SceneObject& content = view.object().CreateChild("Viewport").CreateChild("Content");
  view.SetContent(&content);
  EXPECT_EQ(view.content(), &content);
  SceneObject& elsewhere = rt.CreateObject("Elsewhere", &canvas);
  LogCapture capture;
  // Content has to be a descendant of the view; a refused object leaves the earlier content in
  // place.
  view.SetContent(&elsewhere);
  EXPECT_EQ(view.content(), &content);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not below the view"));

  rt.Destroy(content);
  rt.Step();  // frees it
  EXPECT_EQ(view.content(), nullptr);
}

TEST_F(Ui, OffsetsMoveOneCornerAndKeepTheOther) {
  Panel& panel = Add<Panel>("Box");
  panel.SetSize({200, 100});
  panel.SetAnchoredPosition({10, 20});
  // The rectangle is centred on its position: half of 200 by 100 around (10, 20) gives the corners
  // (-90, -30) and (110, 70).
  EXPECT_EQ(panel.offsetMin(), glm::vec2(-90, -30));
  EXPECT_EQ(panel.offsetMax(), glm::vec2(110, 70));
  panel.SetOffsetMin({-100, -50});
  EXPECT_EQ(panel.offsetMax(), glm::vec2(110, 70));
  // From (-100, -50) to (110, 70) is 210 by 120, so moving a corner changes the size and the
  // position together.
  EXPECT_EQ(panel.size(), glm::vec2(210, 120));
  panel.SetOffsetMax({0, 0});
  EXPECT_EQ(panel.offsetMin(), glm::vec2(-100, -50));
  // The corners are now (-100, -50) and (0, 0), and their middle is (-50, -25).
  EXPECT_EQ(panel.anchoredPosition(), glm::vec2(-50, -25));
  EXPECT_EQ(panel.canvas(), canvas.GetComponent<Canvas>());
}

// Builds a menu with the widgets in their telling states and compares the whole dump as one
// string. Children are printed in creation order and indented by two spaces for each level, so
// adding, moving or renaming a widget here needs the same change in the expected text.
TEST_F(Ui, DumpShowsEachWidgetsStateInItsFixedFormat) {
  SceneObject& menu = rt.CreateObject("Menu", &canvas);
  menu.AddComponent<Panel>();
  // Holds a quote, a newline and a backslash; the dump must escape all three, so that an object
  // keeps to one line.
  Add<Text>("Title", &menu).SetText("Line \"one\"\nTwo \\ end");
  Image& bar = Add<Image>("Bar", &menu);
  bar.SetFillAmount(0.25f);
  bar.SetSprite("Bars/Power Meter");
  Image& flag = Add<Image>("Flag", &menu);
  flag.SetSprite("Flags/India");
  flag.SetEnabled(false);
  // A filled image prints its amount even at the full value of 1, while the plain image after it
  // prints nothing but its name.
  Add<Image>("Ring", &menu).SetType(Image::Type::Filled);
  Add<Image>("Plain", &menu);
  // Two components on one object: their descriptions stand on the same line, in the order they
  // were added, with two spaces between.
  SceneObject& play = rt.CreateObject("Play", &menu);
  play.AddComponent<Image>().SetSprite("Buttons/Play");
  play.AddComponent<Button>();
  Add<Button>("Locked", &menu).SetInteractable(false);
  Add<Toggle>("Sound", &menu).SetIsOn(true);
  Add<Toggle>("Music", &menu);
  Add<Slider>("Volume", &menu).SetValue(0.75f);
  Dropdown& overs = Add<Dropdown>("Overs", &menu);
  overs.SetOptions({"ODI", "T20"});
  overs.SetValue(1);
  Add<Dropdown>("Empty", &menu);
  Add<InputField>("Name", &menu).SetText("Ravi\tK");
  ScrollView& list = Add<ScrollView>("List", &menu);
  list.SetNormalizedPosition({0.5f, 0.125f});
  list.object().CreateChild("Content");
  Button& hidden = Add<Button>("Hidden", &menu);
  // Shows both kinds of off at once: "(inactive)" follows the object's name, and "disabled"
  // follows the widget that was switched off.
  hidden.object().SetActive(false);
  hidden.SetEnabled(false);

  std::ostringstream out;
  Script::Dump(canvas, out);
  EXPECT_EQ(out.str(),
            "Canvas\n"
            "  Menu\n"
            "    Title  text=\"Line \\\"one\\\"\\nTwo \\\\ end\"\n"
            "    Bar  fill=0.25 sprite=\"Bars/Power Meter\"\n"
            "    Flag  sprite=\"Flags/India\" disabled\n"
            "    Ring  fill=1\n"
            "    Plain\n"
            "    Play  sprite=\"Buttons/Play\"  button\n"
            "    Locked  button (not interactable)\n"
            "    Sound  toggle=on\n"
            "    Music  toggle=off\n"
            "    Volume  value=0.75\n"
            "    Overs  option=1 \"T20\"\n"
            "    Empty  option=0 \"\"\n"
            "    Name  input=\"Ravi\\tK\"\n"
            "    List  scroll=0.5,0.125\n"
            "      Content\n"
            "    Hidden (inactive)  button disabled\n");
}

// ---- Clicks ----

namespace {

// Canvas/Menu with a working button, refused widgets of every kind and an inactive branch.
class UiClick : public Ui {
 protected:
  // The widgets that must refuse a click still get counting listeners wherever they have an event,
  // so a click that slips through shows up in the counter.
  UiClick() {
    SceneObject& menu = rt.CreateObject("Menu", &canvas);
    play = &Listened("Play", menu);
    Listened("Locked", menu).SetInteractable(false);
    Listened("Off", menu).SetEnabled(false);
    Add<Text>("Label", &menu);
    mute = &Add<Toggle>("Mute", &menu);
    Toggle& frozen = Add<Toggle>("Frozen", &menu);
    frozen.SetInteractable(false);
    frozen.onValueChanged.AddListener([this](bool) { ++fired; });
    SceneObject& hidden = rt.CreateObject("Hidden", &canvas);
    Listened("Inner", hidden);
    // The branch is hidden by its parent, so the button inside is refused though its own object
    // was not switched off.
    hidden.SetActive(false);
  }

  Button& Listened(const std::string& name, SceneObject& parent) {
    Button& b = Add<Button>(name, &parent);
    // Captures the fixture, which must therefore outlive the button; the runtime is a member of
    // the base class, and listeners are not called after the test body.
    b.onClick.AddListener([this] { ++fired; });
    return b;
  }

  Button* play = nullptr;
  Toggle* mute = nullptr;
  int fired = 0;
};

}  // namespace

TEST_F(UiClick, FiresAButtonOnceAndFlipsAToggle) {
  EXPECT_TRUE(ui::Click("Canvas/Menu/Play"));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(ui::Click(play->object()));
  EXPECT_EQ(fired, 2);

  std::vector<bool> seen;
  mute->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  EXPECT_TRUE(ui::Click("Canvas/Menu/Mute"));
  EXPECT_TRUE(ui::Click("Canvas/Menu/Mute"));
  // Each click reverses the current state, so two clicks report on and then off.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiClick, RefusedClicksNameTheReasonAndChangeNothing) {
  struct Case {
    std::string path, reason;
  };
  // One case for each reason, including a label that exists but has nothing to click.
  const Case cases[] = {
      {"Canvas/Menu/Nowhere", "no such object"},
      {"Canvas/Hidden/Inner", "object is inactive"},
      {"Canvas/Menu/Locked", "button is not interactable"},
      {"Canvas/Menu/Off", "button is disabled"},
      {"Canvas/Menu/Frozen", "toggle is not interactable"},
      {"Canvas/Menu/Label", "no button or toggle"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a warning from an earlier click cannot satisfy the check.
    LogCapture capture;
    EXPECT_FALSE(ui::Click(c.path)) << c.path;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "click " + c.path + ": " + c.reason)) << c.path;
  }
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(rt.Find("Canvas/Menu/Frozen")->GetComponent<Toggle>()->isOn());

  // Once the branch is active again its button works.
  rt.Find("Canvas/Hidden")->SetActive(true);
  EXPECT_TRUE(ui::Click("Canvas/Hidden/Inner"));
  EXPECT_EQ(fired, 1);
}

TEST_F(UiClick, AListenerMayDestroyItsOwnPanelDuringTheClick) {
  SceneObject& popup = rt.CreateObject("Popup", &canvas);
  popup.AddComponent<Panel>();
  Button& close = Add<Button>("Close", &popup);
  bool laterSawDestroyed = false;
  // Destroys the object whose click is still being handled. The popup is marked at once but freed
  // later, so the second listener can still read the button.
  close.onClick.AddListener([&] { rt.Destroy(popup); });
  close.onClick.AddListener([&] { laterSawDestroyed = close.object().IsDestroyed(); });

  EXPECT_TRUE(ui::Click("Canvas/Popup/Close"));
  EXPECT_TRUE(laterSawDestroyed);
  rt.Step();
  EXPECT_EQ(rt.Find("Canvas/Popup"), nullptr);
  // Once the popup is gone the path leads nowhere, and the click is refused like any unknown one.
  EXPECT_FALSE(ui::Click("Canvas/Popup/Close"));
}

TEST_F(UiClick, AListenerMayRewireTheListenersDuringTheClick) {
  std::vector<std::string> calls;
  // Enough new listeners that the list must grow: a call running off the live list would then
  // read freed memory.
  const ListenerId rewire = play->onClick.AddListener([&] {
    calls.push_back("rewire");
    play->onClick.RemoveAllListeners();
    // The name is captured by value because the loop variable is gone by the time these listeners
    // run.
    for (const char* name : {"new", "new2", "new3"}) play->onClick.AddListener([&calls, name] { calls.push_back(name); });
  });
  play->onClick.AddListener([&] { calls.push_back("old"); });

  // Calls "rewire" and then "old", although "old" has just been removed; the three new listeners
  // wait for the next click.
  ui::Click("Canvas/Menu/Play");  // the list as it was when the click began
  ui::Click("Canvas/Menu/Play");
  EXPECT_EQ(calls, (std::vector<std::string>{"rewire", "old", "new", "new2", "new3"}));

  const ListenerId extra = play->onClick.AddListener([&] { calls.push_back("extra"); });
  // Ids of removed listeners must not match newer ones, or this call would take away one of the
  // three still in use.
  play->onClick.RemoveListener(rewire);  // already gone: no effect
  play->onClick.RemoveListener(extra);
  ui::Click("Canvas/Menu/Play");
  EXPECT_EQ(calls.back(), "new3");
  EXPECT_EQ(play->onClick.listenerCount(), 3u);
}

TEST_F(UiClick, ScriptClicksAButtonWhoseListenerSetsAText) {
  Text& title = Add<Text>("Title", rt.Find("Canvas/Menu"));
  play->onClick.AddListener([&] { title.SetText("Batting \"first\"\nnow"); });

  struct Case {
    std::string script;
    int code;
    std::string out, err;
  };
  // The first case shows that a click takes effect before the next line is read. In the second the
  // refusal ends the run, so the dump prints nothing. The last shows that click-if-shown passes
  // over inactive and missing objects where a plain click would fail.
  const Case cases[] = {
      {"click Canvas/Menu/Play\ndump Canvas/Menu/Title\n", 0, "Title  text=\"Batting \\\"first\\\"\\nnow\"\n", ""},
      {"click Canvas/Hidden/Inner\ndump Canvas\n", 1, "", "script line 1: click Canvas/Hidden/Inner: object is inactive\n"},
      {"click\n", 1, "", "script line 1: click needs a path\n"},
      {"click-if-shown Canvas/Hidden/Inner\nclick-if-shown Canvas/Nowhere\nclick-if-shown Canvas/Menu/Play\n"
       "dump Canvas/Menu/Title\n",
       0, "Title  text=\"Batting \\\"first\\\"\\nnow\"\n", ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.script);
    std::ostringstream out, err;
    Script script(rt, out);
    // The click commands are not part of the plain Script, so they have to be added before Run
    // reads the first line.
    AddUiVerbs(script, out);
    EXPECT_EQ(script.Run(in, err), c.code) << c.script;
    EXPECT_EQ(out.str(), c.out) << c.script;
    EXPECT_EQ(err.str(), c.err) << c.script;
  }
}
