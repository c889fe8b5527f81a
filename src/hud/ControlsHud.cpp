/*
 * Builds the in-match controls and stores those the display drives in GUIManager fields. Five
 * builders, one per group, share small helpers that create a widget, set its starting state and
 * wire its press. The main panels start hidden, so the display reveals a whole group through one
 * object. BuildBowling reads directionParent, which has to be set before Build runs if the side
 * switches are to join the delivery buttons.
 */
#include "hud/ControlsHud.h"

#include <string>

#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using platform::SceneObject;
using Parts = ScreenParts;
namespace ui = platform::ui;

namespace {
// A shot toggle: its mark (the background, shown only while it is off) and, only while it is on,
// the mark on its lit face.
ui::Toggle& ShotToggle(SceneObject& parent, std::string name, const std::string& mark) {
  SceneObject& object = parent.CreateChild(std::move(name));
  auto& toggle = object.AddComponent<ui::Toggle>();
  ui::Image& lit = object.AddComponent<ui::Image>();
  lit.SetSprite(mark + "_On");
  // Disabled by hand to match a toggle that starts off: the listener below runs only on a change.
  lit.SetEnabled(false);
  ui::Image& off = Parts::Picture(object, "Background");
  off.SetSprite(mark);
  SceneObject& background = off.object();
  // The captured references name the scene's own object and image, not the locals, so they stay
  // valid after this function returns.
  toggle.onValueChanged.AddListener([&background, &lit](bool on) {
    background.SetActive(!on);
    lit.SetEnabled(on);
  });
  return toggle;
}

// A run-progress slider, full until a run starts, with its handle picture.
ui::Slider& Progress(SceneObject& parent, std::string name, ui::Image*& handle) {
  SceneObject& object = parent.CreateChild(std::move(name));
  auto& slider = object.AddComponent<ui::Slider>();
  // Sets the full mark without telling any listener, as no run has happened.
  slider.SetValueWithoutNotify(1);
  slider.SetInteractable(false);
  // Fills the display's own handle pointer through the reference, so that it can swap the handle's
  // picture later.
  handle = &Parts::Picture(object, "Handle");
  return slider;
}

// The scene object is returned so that a caller can keep it to show or hide; takeRun and cancelRun
// ask it for the button component instead.
SceneObject& Button(SceneObject& parent, std::string name, std::string caption, std::function<void()> action,
                    bool shown = true) {
  SceneObject& object = Parts::Press(parent, std::move(name), std::move(caption)).object();
  Parts::OnClick(&object, std::move(action));
  object.SetActive(shown);
  return object;
}

void BuildBatting(SceneObject& hud, GUIManager& display) {
  SceneObject& batting = Parts::Node(hud, "BattingControls", false);
  display.batsmanUIPanel = &batting;
  display.loftToggle = &ShotToggle(batting, "LoftToggle", "HudIcons/Loft");
  display.advanceToggle = &ShotToggle(batting, "AdvanceToggle", "HudIcons/Advance");
  display.defenseToggle = &ShotToggle(batting, "DefenceToggle", "HudIcons/Defence");
  // A child of the HUD rather than of the batting panel, so it can show while that panel is
  // hidden. The 1 closes only the hint of the user's role, where 0 would close both.
  display.Batting_SP_FirstBlocker =
      &Button(hud, "FirstBallHint", "TAP TO CONTINUE", [&display] { display.SP_TapToContinueBtn(1); }, false);
}

void BuildRunning(SceneObject& hud, GUIManager& display) {
  SceneObject& running = Parts::Node(hud, "RunnerControls", false);
  display.runnerPanel = &running;
  // The prompt's halo comes first, so that it is drawn behind the run button.
  display.runPrompt = &Parts::Picture(running, "RunPrompt");
  display.runPrompt->SetSprite("Buttons/RunPrompt");
  // The run button's gold; the prompt pulses its opacity.
  display.runPrompt->SetColor({242, 183, 5, 255});
  Parts::ShowWidget(display.runPrompt, false);
  display.takeRun = Button(running, "TakeRun", "RUN", [&display] { display.TakeRun(); }).GetComponent<ui::Button>();
  display.cancelRun =
      Button(running, "CancelRun", "CANCEL", [&display] { display.CancelRun(); }).GetComponent<ui::Button>();
  display.strikerSlider = &Progress(running, "StrikerSlider", display.handle1);
  display.nonStrikerSlider = &Progress(running, "NonStrikerSlider", display.handle2);
  display.GetBackInCreaseBtn = &Button(hud, "BackToCrease", "BACK", [&display] { display.GetBackinCrease(); }, false);
}

void BuildBowling(SceneObject& hud, GUIManager& display) {
  const auto switchSide = [] {
    if (Controller* delivery = Controller::Instance()) delivery->BowlerSwitchSide();
  };
  // The side is chosen with the delivery: the switch goes with the delivery buttons.
  SceneObject& sides = display.directionParent ? *display.directionParent : hud;
  // Without the delivery panel the switches hang directly under the HUD. Both start hidden and run
  // the same action.
  display.BowlerSideSwitchLeft = &Button(sides, "SideSwitchLeft", "SWITCH", switchSide, false);
  display.BowlerSideSwitchRight = &Button(sides, "SideSwitchRight", "SWITCH", switchSide, false);
  display.TaptocontinueFirstBallOfMatch =
      &Button(hud, "TapToContinue", "TAP TO CONTINUE", [&display] { display.TapToContinueOff(); }, false);
  display.skipWalk = &Button(hud, "SkipWalk", "SKIP", [&display] { display.Skip(); }, false);
  SceneObject& kind = Parts::Node(hud, "SpinFast", false);
  display.spinFastPanel = &kind;
  display.spinB = &Parts::Picture(kind, "SpinB");
  display.fastB = &Parts::Picture(kind, "FastB");
}

void BuildFieldSetter(SceneObject& hud, GUIManager& display) {
  // Stays outside the panel it opens, or it would be hidden along with it.
  display.FieldWindowSmall = &Button(hud, "FieldWindowSmall", "FIELD", [&display] { display.EnableFieldSetter(); });
  SceneObject& setter = Parts::Node(hud, "FieldSetter", false);
  display.fieldSetterPanel = &setter;
  display.FieldTypeName = &Parts::Label(setter, "FieldTypeName");
  display.FieldSetterOKBtn = &Button(setter, "FieldSetterOKBtn", "OK", [&display] { display.DisableFieldSetter(); });
  display.FieldSetterNextBtn = &Button(setter, "FieldSetterNextBtn", ">", [&display] { display.NextField(); });
  display.FieldSetterPreviousBtn =
      &Button(setter, "FieldSetterPreviousBtn", "<", [&display] { display.PreviousField(); });
  display.LeftBattingSide = &Parts::Label(setter, "LeftBattingSide");
  display.RightBattingSide = &Parts::Label(setter, "RightBattingSide");
  // The message gets a frame of its own, reached later as the label's parent, so both hide
  // together.
  display.FieldAvailableAfter = &Parts::Label(Parts::Node(setter, "AvailableFrame", false), "FieldAvailableAfter");
}

// Either choice of the quick toss sets the user's innings and closes the panel; the computer's
// choice puts the bowling button first.
void TossChoices(SceneObject& parent, std::string name, SceneObject& panel, bool bowlFirst) {
  SceneObject& choices = Parts::Node(parent, std::move(name), false);
  // Makes the action for one side. The side is copied, since the parameter is gone when the press
  // comes; the panel is a scene object and is held by reference.
  const auto choose = [&panel](MatchController::InningType side) {
    return [&panel, side] {
      if (MatchController* match = MatchController::Get()) match->myInningType = side;
      // Closes the whole toss panel, not just this pair of buttons, even when there is no match to
      // set.
      panel.SetActive(false);
    };
  };
  const auto bat = [&] { Button(choices, "BatButton", "BAT", choose(MatchController::InningType::Batting)); };
  const auto bowl = [&] { Button(choices, "BowlButton", "BOWL", choose(MatchController::InningType::Bowling)); };
  if (bowlFirst) bowl();
  bat();
  if (!bowlFirst) bowl();
}

void BuildQuickToss(SceneObject& hud, GUIManager& display) {
  SceneObject& toss = Parts::Node(hud, "QuickToss", false);
  display.TossUIPanel = &toss;
  // The display finds these by position: child 0 for the user's choice, child 1 for the
  // computer's, child 2 for the toss button, so the three calls must keep this order.
  TossChoices(toss, "UserChooses", toss, false);
  TossChoices(toss, "ComputerChose", toss, true);
  Button(toss, "TossButton", "TOSS", [&display] { display.ExecuteToss(); });
}
}  // namespace

void ControlsHud::Build(SceneObject& hud, GUIManager& display) {
  BuildBatting(hud, display);
  BuildRunning(hud, display);
  BuildBowling(hud, display);
  BuildFieldSetter(hud, display);
  // Laid out last, so it is drawn in front of its earlier siblings.
  BuildQuickToss(hud, display);
}
