#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptVerbs.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/window/WindowScriptVerbs.h"

using namespace platform;

namespace {

// Notes whether the game saw a press in any frame.
class PressWatcher : public Component {
 public:
  bool pressed = false;

 protected:
  void OnFrame() override { pressed = pressed || Input::GetMouseButtonDown(0); }
};

// A 1920x1080 screen: widgets placed from the centre, 200x100 unless said otherwise.
class TapScreen {
 public:
  TapScreen() {
    SceneObject& canvas = rt.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    Press(canvas, "Play", {-600, 300});
    Press(canvas, "Greyed", {-200, 300}).SetInteractable(false);
    Press(canvas, "Off", {200, 300}).SetEnabled(false);
    SceneObject& hidden = canvas.CreateChild("Hidden");
    hidden.AddComponent<ui::Panel>();
    Press(hidden, "Inner", {600, 300});
    hidden.SetActive(false);
    // Front is drawn after Back over half of it, so it is found first there.
    Press(canvas, "Back", {-600, -400});
    Press(canvas, "Front", {-500, -400});
    auto& toggle = Place(canvas.CreateChild("Sound").AddComponent<ui::Toggle>(), {-600, -100}, {200, 100});
    toggle.onValueChanged.AddListener([this](bool on) { log += on ? "sound on;" : "sound off;"; });
    auto& slider = Place(canvas.CreateChild("Volume").AddComponent<ui::Slider>(), {0, -100}, {400, 40});
    slider.onValueChanged.AddListener([this](float v) { log += "volume " + std::to_string(v).substr(0, 4) + ';'; });
    auto& mode = Place(canvas.CreateChild("Mode").AddComponent<ui::Dropdown>(), {500, -100}, {200, 60});
    mode.SetOptions({"ODI", "T20", "Test"});
    mode.onValueChanged.AddListener([this](int v) { log += "mode " + std::to_string(v) + ';'; });
    watcher = &rt.CreateObject("Watcher").AddComponent<PressWatcher>();
    rt.Step();
  }

  int Tap(glm::vec2 at) { return Run("tap " + std::to_string(at.x) + ' ' + std::to_string(at.y) + '\n'); }

  // A script with the input and window verbs; what it wrote goes to out.
  int Run(const std::string& text) {
    std::ostringstream err;
    std::istringstream in(text);
    out.str("");
    Script script(rt, out);
    AddInputVerbs(script);
    window::AddWindowVerbs(script, out, [](const std::string&) { return std::nullopt; });
    return script.Run(in, err);
  }

  Runtime rt;
  std::ostringstream out;
  std::string log;
  PressWatcher* watcher = nullptr;

 private:
  // Offsets and sizes are given in this screen's pixels; rects count in the 720-line reference.
  template <class W>
  static W& Place(W& widget, glm::vec2 offset, glm::vec2 size) {
    constexpr float kToReference = 720.0f / 1080.0f;
    widget.SetAnchoredPosition(offset * kToReference);
    widget.SetSize(size * kToReference);
    return widget;
  }
  ui::Button& Press(SceneObject& parent, const std::string& name, glm::vec2 offset) {
    auto& button = Place(parent.CreateChild(name).AddComponent<ui::Button>(), offset, {200, 100});
    button.onClick.AddListener([this, name] { log += name + ';'; });
    return button;
  }
};

}  // namespace

TEST(HitTest, ATapActsOnTheTopmostShownWidgetUnderItOrReachesTheGame) {
  struct Case {
    const char* what;
    glm::vec2 at;  // screen pixels from the top-left, y down: the centre is (960, 540)
    std::string acted;
    bool gameSawPress;
  };
  const Case cases[] = {
      {"a button clicks", {360, 240}, "Play;", false},
      {"a button that is not interactable takes the tap and does nothing", {760, 240}, "", false},
      {"a disabled button lets the tap through to the game", {1160, 240}, "", true},
      {"a button under an inactive panel is not there", {1560, 240}, "", true},
      {"where two overlap, the one drawn last takes it", {440, 940}, "Front;", false},
      {"the lower one still takes its own uncovered half", {300, 940}, "Back;", false},
      {"a toggle flips", {360, 640}, "sound on;", false},
      {"a slider's value jumps to the point along it", {1060, 640}, "volume 0.75;", false},
      {"a drop-down moves to its next option", {1460, 640}, "mode 1;", false},
      {"empty screen is the game's", {960, 80}, "", true},
  };
  for (const Case& c : cases) {
    TapScreen screen;
    ASSERT_EQ(screen.Tap(c.at), 0) << c.what;
    EXPECT_EQ(screen.log, c.acted) << c.what;
    EXPECT_EQ(screen.watcher->pressed, c.gameSawPress) << c.what;
  }
}

TEST(HitTest, TheSliderAtEitherEndAndTheDropdownWrapAround) {
  TapScreen screen;
  auto* slider = screen.rt.Find("Canvas/Volume")->GetComponent<ui::Slider>();
  auto* mode = screen.rt.Find("Canvas/Mode")->GetComponent<ui::Dropdown>();
  ASSERT_EQ(screen.Tap({761, 640}), 0);
  EXPECT_NEAR(slider->value(), 0.0f, 0.01f);
  ASSERT_EQ(screen.Tap({1159.5f, 640}), 0);
  EXPECT_NEAR(slider->value(), 1.0f, 0.01f);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(screen.Tap({1460, 640}), 0);
  EXPECT_EQ(mode->value(), 0);
}

// Where `rect` says a widget is, a tap takes it: both measure from the top-left.
TEST(HitTest, ATapWhereRectPutsAWidgetTakesIt) {
  const std::pair<const char*, const char*> widgets[] = {
      {"Play", "Play;"}, {"Front", "Front;"}, {"Sound", "sound on;"}};
  for (const auto& [name, acted] : widgets) {
    TapScreen screen;
    ASSERT_EQ(screen.Run(std::string("rect Canvas/") + name + "\n"), 0) << name;
    std::istringstream words(screen.out.str());
    std::string path;
    float x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(words >> path >> x >> y >> width >> height) << screen.out.str();
    // Just inside its top edge, where a mistaken flip would land far off.
    ASSERT_EQ(screen.Tap({x + width / 2, y + 2}), 0) << name;
    EXPECT_EQ(screen.log, acted) << name << " at " << x << ',' << y;
    EXPECT_FALSE(screen.watcher->pressed) << name;
  }
}

// A tap while the screen fades out acts on nothing and is no touch either; before the fade shows
// (its delay), while a stopped clock holds it, and once it is over, taps act as ever.
TEST(HitTest, ATapWhileTheScreenFadesOutActsOnNothing) {
  TapScreen screen;
  ScreenFade::FadeTo(Color::Black(), 1.0f, 0.5f);
  ASSERT_EQ(screen.Tap({360, 240}), 0);
  EXPECT_EQ(screen.log, "Play;") << "during the delay the screen is as seen";
  screen.rt.RunFor(0.6);
  ASSERT_GT(ScreenFade::Current()->alpha(), 0.0f);
  ASSERT_EQ(screen.Tap({360, 240}), 0);
  ASSERT_EQ(screen.Tap({960, 80}), 0);
  EXPECT_EQ(screen.log, "Play;") << "the fading screen takes the taps";
  EXPECT_FALSE(screen.watcher->pressed) << "nor does the game see a touch";
  screen.rt.SetTimeScale(0);
  ASSERT_EQ(screen.Tap({360, 240}), 0);
  EXPECT_EQ(screen.log, "Play;Play;") << "a fade the stopped clock holds leaves the screen to the player";
  screen.rt.SetTimeScale(1);
  screen.rt.RunFor(1.0);
  ASSERT_FALSE(ScreenFade::Active());
  ASSERT_EQ(screen.Tap({360, 240}), 0);
  EXPECT_EQ(screen.log, "Play;Play;Play;");
}

// A modal's dimmed backdrop covers the screen: its own buttons take taps, what lies under it takes
// none, and a tap beside the modal is the backdrop's rather than the game's.
TEST(HitTest, AModalsDimmedBackdropTakesEveryTapBelowIt) {
  Runtime rt;
  SceneObject& canvas = rt.CreateObject("Canvas");
  auto& below = canvas.CreateChild("Below").AddComponent<ui::Button>();
  SceneObject& modal = canvas.CreateChild("Modal");
  auto& inside = modal.CreateChild("Continue").AddComponent<ui::Button>();
  ui::LayoutLook dimmed;
  dimmed.dim = true;
  // Tree order: what is drawn later comes later, the modal's button after the modal.
  const std::vector<ui::PlacedObject> placed = {{&below.object(), {{0, 0}, {400, 400}}, {}},
                                                {&modal, {{100, 100}, {300, 300}}, dimmed},
                                                {&inside.object(), {{150, 150}, {250, 250}}, {}}};
  const auto onButton = ui::HitTest::Find(placed, {200, 200});
  ASSERT_TRUE(onButton);
  EXPECT_EQ(onButton->widget, &inside);
  for (glm::vec2 point : {glm::vec2{50, 50}, glm::vec2{120, 120}, glm::vec2{600, 600}}) {
    const auto beside = ui::HitTest::Find(placed, point);
    ASSERT_TRUE(beside) << point.x;
    EXPECT_EQ(beside->widget, nullptr) << point.x;
    EXPECT_FALSE(ui::HitTest::Operate(*beside, point));
  }
  const std::vector<ui::PlacedObject> noModal = {placed.front()};
  EXPECT_EQ(ui::HitTest::Find(noModal, {50, 50})->widget, &below);
}
