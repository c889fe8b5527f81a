/*
 * Assembles the tuning panel in code: it creates the TesterUI component, hangs the controls under
 * a hidden panel and stores pointers to them in the component's fields. Events from the controls
 * then call back into TesterUI's methods. The sliders come from TesterUI::kTunings, matched by
 * index with the ranges in kRanges, so the two tables must keep the same order and length.
 */
#include "match/TesterPanel.h"

#include <array>
#include <string>
#include <utility>

#include "hud/GUIManager.h"
#include "hud/PlayHud.h"
#include "hud/ScreenParts.h"
#include "match/TesterUI.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"

namespace {
using platform::SceneObject;
using Parts = ScreenParts;
namespace ui = platform::ui;

// The slider ranges, in TesterUI::kTunings order; each holds its default.
constexpr std::array<std::pair<float, float>, 13> kRanges{{
    {0, 100}, {0, 100}, {1, 64}, {0, 100}, {0, 100}, {0, 100}, {0, 2},
    {0, 2}, {0, 2}, {0, 100}, {0, 100}, {0, 10}, {0, 10},
}};

// The listener drops the new index, because the handlers read the selection from the drop-down
// itself. It holds `tester` by reference, so the component has to live as long as the drop-down
// can fire.
ui::Dropdown& Choice(SceneObject& panel, const char* name, TesterUI& tester, void (TesterUI::*changed)()) {
  auto& dropdown = panel.CreateChild(name).AddComponent<ui::Dropdown>();
  dropdown.onValueChanged.AddListener([&tester, changed](int) { (tester.*changed)(); });
  return dropdown;
}

void BuildChoices(SceneObject& panel, TesterUI& tester) {
  tester.bowlingTeamDropDown = &Choice(panel, "bowlingTeamDropDown", tester, &TesterUI::BowlTeamChanged);
  tester.bowlingPlayerDropDown = &Choice(panel, "bowlingPlayerDropDown", tester, &TesterUI::BowlPlayerChanged);
  tester.bowlingLevelDropDown = &Choice(panel, "bowlingLevelDropDown", tester, &TesterUI::BowlingLevelChanged);
  tester.battingTeamDropDown = &Choice(panel, "battingTeamDropDown", tester, &TesterUI::BatTeamChanged);
  tester.battingPlayerDropDown = &Choice(panel, "battingPlayerDropDown", tester, &TesterUI::BatPlayerChanged);
  tester.battingLevelDropDown = &Choice(panel, "battingLevelDropDown", tester, &TesterUI::BatLevelChanged);
  tester.pitchDropdown = &Choice(panel, "pitchDropdown", tester, &TesterUI::PitchChanged);
}

void BuildTunings(SceneObject& panel, TesterUI& tester) {
  for (std::size_t i = 0; i < TesterUI::kTunings.size(); ++i) {
    const TesterUI::Tuning& tuning = TesterUI::kTunings[i];
    SceneObject& object = panel.CreateChild(tuning.key);
    auto& slider = object.AddComponent<ui::Slider>();
    // The range is set before the value, so a default is placed within its own limits: entry 2
    // gets 1 to 64 and then 16.
    slider.SetMinValue(kRanges[i].first);
    slider.SetMaxValue(kRanges[i].second);
    slider.SetValueWithoutNotify(tuning.fallback);
    slider.onValueChanged.AddListener([&tester](float) { tester.GameConfSliderValueChanged(); });
    // `tuning.slider` and `tuning.field` are pointers to members, so each table entry names the
    // TesterUI field that is filled here. The text field stays blank until TesterUI next copies
    // the slider values across.
    tester.*tuning.slider = &slider;
    tester.*tuning.field = &object.CreateChild("Field").AddComponent<ui::InputField>();
  }
}

// `action` is captured by value because the parameter is gone by the time the button is clicked.
void Press(SceneObject& parent, const char* name, const char* caption, TesterUI& tester, void (TesterUI::*action)()) {
  Parts::OnClick(&Parts::Press(parent, name, caption).object(), [&tester, action] { (tester.*action)(); });
}
}  // namespace

void TesterPanel::Build(SceneObject& canvas, GUIManager& display) {
  platform::Runtime& runtime = canvas.runtime();
  runtime.Build([&] {
    TesterUI& tester = runtime.CreateObject("TesterUI").AddComponent<TesterUI>();
    SceneObject& panel = Parts::Node(canvas, "TesterMenu", false);
    tester.testMenu = &panel;
    BuildChoices(panel, tester);
    BuildTunings(panel, tester);
    Press(panel, "ApplyButton", "APPLY", tester, &TesterUI::Apply);
    Press(panel, "CancelButton", "CANCEL", tester, &TesterUI::Cancel);
    Press(panel, "ResetButton", "RESET", tester, &TesterUI::ResetAndRestart);
    // Without a HUD no open button is made and testConfButton is left as it was; the panel itself
    // is still built.
    if (SceneObject* hud = canvas.Find(PlayHud::kHud)) {
      SceneObject& open = Parts::Press(*hud, "TestConfButton", "TUNE").object();
      Parts::OnClick(&open, [&tester] { tester.OpenMenu(); });
      display.testConfButton = &open;
    }
  });
}
