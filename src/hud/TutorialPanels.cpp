/*
 * Creates the tutorial component and the widgets it drives, and hands it pointers to them. The
 * component is made first, since the builders write straight into its fields; the overlays hang
 * under the canvas and the switches under the play HUD. A click on a switch finds the tutorial
 * through its instance and calls the toggle the switch was built with.
 */
#include "hud/TutorialPanels.h"

#include <array>
#include <string>

#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/PlayHud.h"
#include "hud/ScreenParts.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
using platform::SceneObject;
using Parts = ScreenParts;
using Menus = GameplayTutorial::TutorialMenus;

// What each overlay asks of the player, in TutorialMenus order.
constexpr std::array<const char*, GameplayTutorial::kOverlays> kCaptions{
    "DRAG THE MARKER TO WHERE THE BALL SHOULD PITCH",
    "CHOOSE YOUR DELIVERY",
    "TAP BOWL TO SET THE POWER",
    "DRAG SIDEWAYS TO MOVE YOUR BATSMAN",
    "CHOOSE A SHOT OPTION",
    "SWIPE TO PLAY YOUR SHOT",
    "YOUR SHOT TIMING",
    "SET YOUR FIELD",
};

void BuildTimingOverlay(SceneObject& overlay, GameplayTutorial& tutorial) {
  SceneObject& sliderObject = Parts::Node(overlay, "TimingSlider");
  auto& slider = sliderObject.AddComponent<platform::ui::Slider>();
  // The slider only displays the timing; the player cannot drag it.
  slider.SetInteractable(false);
  Parts::Picture(sliderObject, "Handle").SetColor({12, 82, 98, 0});
  tutorial.TimingSlider_Tutorial = &slider;
  tutorial.TimingText = &Parts::Label(overlay, "TimingText");
}

void BuildOverlays(SceneObject& canvas, GameplayTutorial& tutorial) {
  SceneObject& overlays = Parts::Node(canvas, "Tutorial");
  // One index picks the menu's name, its caption and its slot in TutorialUIs, so the caption table
  // must follow the order of the enum. Index 1, for example, pairs the second menu with "CHOOSE
  // YOUR DELIVERY".
  for (std::size_t i = 0; i < GameplayTutorial::kOverlays; ++i) {
    SceneObject& overlay = Parts::Node(overlays, GameplayTutorial::MenuName(static_cast<Menus>(i)), false);
    Parts::Label(overlay, "Caption", kCaptions[i]);
    tutorial.TutorialUIs[i] = &overlay;
  }
  // Runs after the loop, which has to fill the slot that is dereferenced here.
  BuildTimingOverlay(*tutorial.TutorialUIs[static_cast<std::size_t>(Menus::tm_Batting_TimingVal)], tutorial);
  // Added last, so the overlays keep the child positions that match their menu values.
  SceneObject& info = Parts::Node(overlays, "TutInfo", false);
  Parts::Label(info, "Caption", "TUTORIAL: FOLLOW THE HINTS");
  tutorial.TutInfoGO = &info;
}

// A switch: its picture with the button on the same object, shown on; its two labels.
platform::ui::Image& BuildSwitch(SceneObject& parent, const char* name, SceneObject*& onText, SceneObject*& offText,
                                 const std::string& onPicture, void (GameplayTutorial::*toggle)()) {
  SceneObject& object = parent.CreateChild(name);
  auto& picture = object.AddComponent<platform::ui::Image>();
  picture.SetSprite(onPicture);
  object.AddComponent<platform::ui::Button>();
  // The member pointer is copied into the action, so one builder serves both the batting and the
  // bowling switch.
  Parts::OnClick(&object, [toggle] {
    if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) (tutorial->*toggle)();
  });
  onText = &Parts::Label(object, "OnText", "ON").object();
  offText = &Parts::Label(object, "OffText", "OFF").object();
  // Only one of the two labels may show; the switch starts as on, like its picture.
  offText->SetActive(false);
  object.SetActive(false);
  return picture;
}

void BuildSwitches(SceneObject& hud, GameplayTutorial& tutorial, GUIManager& display) {
  SceneObject& switches = Parts::Node(hud, "TutorialSwitches");
  display.GameplayTutorialGO = &switches;
  tutorial.ToggleHeadingText = &Parts::Label(switches, "Heading", "TUTORIAL").object();
  tutorial.ToggleHeadingText->SetActive(false);
  // BuildSwitch fills the two label fields through its reference parameters and returns the
  // picture for the third.
  tutorial.battingToggleBtn = &BuildSwitch(switches, "BattingSwitch", tutorial.BattingOnText, tutorial.BattingOffText,
                                           tutorial.Toggleon, &GameplayTutorial::ToggleBattingTutorial);
  tutorial.bowlingToggleBtn = &BuildSwitch(switches, "BowlingSwitch", tutorial.BowlingOnText, tutorial.BowlingOffText,
                                           tutorial.Toggleon, &GameplayTutorial::ToggleBowlingTutorial);
}
}  // namespace

void TutorialPanels::Build(SceneObject& canvas, GUIManager& display) {
  platform::Runtime& runtime = canvas.runtime();
  runtime.Build([&] {
    SceneObject& object = runtime.CreateObject("GameplayTutorial");
    object.AddComponent<platform::Animator>(platform::AnimatorController::Load("Animations/Tutorial"));
    GameplayTutorial& tutorial = object.AddComponent<GameplayTutorial>();
    BuildOverlays(canvas, tutorial);
    // Without a play HUD the overlays are still built, but the switches and GameplayTutorialGO are
    // not set up.
    if (SceneObject* hud = canvas.Find(PlayHud::kHud)) BuildSwitches(*hud, tutorial, display);
  });
}
