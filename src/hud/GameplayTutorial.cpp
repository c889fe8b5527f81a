/*
 * Walks the user through a first bowling and a first batting with one overlay at a time. The two
 * start methods check the match and the user's role, then Open sets the time scale and records the
 * overlay in TM_Current; HideTutorial reads that field to close it and restore normal speed.
 * Closing a tutorial's last overlay for the first time marks it completed in the preferences and
 * turns it off. Both tutorials share the same switch code, which gets its flag, pictures, labels
 * and keys from a Switch. OnStart must have filled and read the preferences before the flags mean
 * anything.
 */
#include "hud/GameplayTutorial.h"

#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/ActionReplayManager.h"

namespace {
using Menus = GameplayTutorial::TutorialMenus;

bool Offline() {
  return !PF_NetworkController::MultiplayerMatch();
}

// Without a match the user is in no role, so neither tutorial can start.
bool UserIn(MatchController::InningType role) {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == role;
}

// Writes a default only where nothing is stored, so the user's earlier choice and a completed
// tutorial survive the next start.
void StoreIfMissing(const char* key, const char* value) {
  if (platform::SecurePrefs::HasKey(key)) return;
  platform::SecurePrefs::SetString(key, value);
  platform::SecurePrefs::Save();
}

void Store(const char* key, const char* value) {
  platform::SecurePrefs::SetString(key, value);
  platform::SecurePrefs::Save();
}

void ShowFieldWindow() {
  if (GUIManager* display = GUIManager::Instance()) ScreenParts::Show(display->FieldWindowSmall, true);
}

void ShowPauseButton(bool shown) {
  if (GUIManager* display = GUIManager::Instance()) ScreenParts::Show(display->PauseBtn, shown);
}

platform::SceneObject* ObjectOf(platform::ui::Image* picture) {
  return picture ? &picture->object() : nullptr;
}
}  // namespace

void GameplayTutorial::OnCreate() {
  ClaimInstance();
  MyAnimator = object().GetComponent<platform::Animator>();
}

void GameplayTutorial::OnStart() {
  TM_Current = Menus::tm_None;
  StoreIfMissing(kBowlingTutOnce, "False");
  StoreIfMissing(kBattingTutOnce, "False");
  StoreIfMissing(kBowlingTutorial, "On");
  StoreIfMissing(kBattingTutorial, "On");
  RestoreSwitch(Batting());
  RestoreSwitch(Bowling());
}

// The Switch holds a reference to ShowBattingTutorial, so setting its shown flag changes the
// member even through a const Switch. It is built afresh for each call and is not meant to outlive
// this object.
GameplayTutorial::Switch GameplayTutorial::Batting() {
  return {ShowBattingTutorial, battingToggleBtn, BattingOnText, BattingOffText, kBattingTutorial, kBattingTutOnce, true};
}

GameplayTutorial::Switch GameplayTutorial::Bowling() {
  return {ShowBowlingTutorial, bowlingToggleBtn, BowlingOnText, BowlingOffText, kBowlingTutorial, kBowlingTutOnce, false};
}

// A never completed tutorial cannot be switched; an "On" switch keeps the look of the scene.
void GameplayTutorial::RestoreSwitch(const Switch& tutorialSwitch) {
  SetPressable(tutorialSwitch.picture, platform::SecurePrefs::GetString(tutorialSwitch.onceKey, "False") != "False");
  // Only the exact text "On" turns the tutorial on; any other stored value counts as off.
  tutorialSwitch.shown = platform::SecurePrefs::GetString(tutorialSwitch.key, "On") == "On";
  if (tutorialSwitch.shown) return;
  if (tutorialSwitch.picture) tutorialSwitch.picture->SetSprite(ToggleOff);
  ScreenParts::Show(tutorialSwitch.onText, false);
  ScreenParts::Show(tutorialSwitch.offText, true);
}

void GameplayTutorial::SetPressable(const platform::ui::Image* picture, bool pressable) {
  auto* button = picture ? picture->object().GetComponent<platform::ui::Button>() : nullptr;
  if (button) button->SetInteractable(pressable);
}

// ---- opening and closing ----

void GameplayTutorial::StartBowlingTutorial(TutorialMenus tm_ui, float timeScaleval) {
  if (!Offline() || !UserIn(MatchController::InningType::Bowling)) return;
  if (ShowBowlingTutorial) Open(tm_ui, timeScaleval);
  ShowRoleSwitch(false);
}

void GameplayTutorial::StartBattingTutorial(TutorialMenus tm_ui, float timeScaleval) {
  if (!Offline() || !UserIn(MatchController::InningType::Batting)) return;
  if (ShowBattingTutorial) {
    Open(tm_ui, timeScaleval);
    ScreenParts::Show(TutInfoGO, true);
  }
  ShowRoleSwitch(true);
}

// A replay re-runs a ball the player has already been through: it opens nothing.
void GameplayTutorial::Open(TutorialMenus tm_ui, float timeScaleval) {
  // tm_None is -1 and turns into a huge index when cast, so the range check would reject it as
  // well. COUNT, at 8, is just past the last overlay and is refused too.
  const auto index = static_cast<std::size_t>(tm_ui);
  if (tm_ui == Menus::tm_None || index >= kOverlays || ActionReplayManager::Running()) return;
  runtime().SetTimeScale(timeScaleval);
  TM_Current = tm_ui;
  ScreenParts::Show(TutorialUIs[index], true);
  if (MyAnimator) MyAnimator->SetTrigger(MenuName(tm_ui));
  ShowPauseButton(false);
}

void GameplayTutorial::ShowRoleSwitch(bool batting) {
  ScreenParts::Show(ObjectOf(bowlingToggleBtn), !batting);
  ScreenParts::Show(ObjectOf(battingToggleBtn), batting);
  ScreenParts::Show(ToggleHeadingText, true);
}

void GameplayTutorial::HideTutorial() {
  // With no overlay open this leaves the time scale alone, so calling it after every action does
  // not disturb a speed set elsewhere.
  if (TM_Current == Menus::tm_None || !Offline()) return;
  // The timing overlay ends the batting tutorial and the speed overlay the bowling one. The
  // once-key limits completion to the first run: if the user later turns the tutorial on again,
  // closing the last overlay leaves it on.
  if (TM_Current == Menus::tm_Batting_TimingVal && platform::SecurePrefs::GetString(kBattingTutOnce, "False") == "False")
    Complete(Batting());
  if (TM_Current == Menus::tm_Bowling_SelectSpeed && platform::SecurePrefs::GetString(kBowlingTutOnce, "False") == "False")
    Complete(Bowling());
  // Taken before TM_Current is reset, since afterwards the overlay to hide would be lost.
  const auto index = static_cast<std::size_t>(TM_Current);
  if (index < kOverlays) ScreenParts::Show(TutorialUIs[index], false);
  TM_Current = Menus::tm_None;
  runtime().SetTimeScale(1);
  if (MyAnimator) MyAnimator->SetTrigger(MenuName(Menus::tm_None));
  ShowPauseButton(true);
}

void GameplayTutorial::Complete(const Switch& tutorialSwitch) {
  // The stored "True" is what RestoreSwitch looks for at the next start, so the switch stays
  // pressable from then on.
  Store(tutorialSwitch.onceKey, "True");
  SwitchTo(tutorialSwitch, false);
  SetPressable(tutorialSwitch.picture, true);
  ScreenParts::Show(TutInfoGO, false);
  ShowFieldWindow();
}

// ---- the switches ----

void GameplayTutorial::ToggleBattingTutorial() {
  SwitchTo(Batting(), !ShowBattingTutorial);
}

void GameplayTutorial::ToggleBowlingTutorial() {
  SwitchTo(Bowling(), !ShowBowlingTutorial);
}

// Keeps the flag, the picture, the stored text and the two labels in step; changing one of them
// elsewhere would let the screen and the next start disagree.
void GameplayTutorial::SwitchTo(const Switch& tutorialSwitch, bool on) {
  tutorialSwitch.shown = on;
  if (tutorialSwitch.picture) tutorialSwitch.picture->SetSprite(on ? Toggleon : ToggleOff);
  Store(tutorialSwitch.key, on ? "On" : "Off");
  if (!on) {
    ScreenParts::Show(TutInfoGO, false);
    // Only bowling brings the field window back here. Complete shows it for both tutorials.
    if (!tutorialSwitch.batting) ShowFieldWindow();
  } else if (tutorialSwitch.batting) {
    // The flag is static, so turning batting help on offers the timing overlay again for the whole
    // run of the program, not just for this object.
    ShowTimingHelp = true;
  }
  ScreenParts::Show(tutorialSwitch.onText, on);
  ScreenParts::Show(tutorialSwitch.offText, !on);
}

// ---- the timing overlay ----

void GameplayTutorial::SetTimingSlider(float val, platform::Color colour) {
  // Slider and handle are both optional; the caption is written even without them.
  if (TimingSlider_Tutorial) {
    TimingSlider_Tutorial->SetValue(val);
    platform::SceneObject* handle = TimingSlider_Tutorial->object().Find("Handle");
    if (auto* image = handle ? handle->GetComponent<platform::ui::Image>() : nullptr) image->SetColor(colour);
  }
  ScreenParts::Write(TimingText, TimingCaption(val));
}

const char* GameplayTutorial::TimingCaption(float val) {
  if (val < 0.45f) return "EARLY";
  // The float is widened before the comparison, which decides the upper edge: 0.51f is slightly
  // less than 0.51, so it still reads "PERFECT". A single-precision limit would make it "LATE". At
  // the lower edge, exactly 0.45f is already "PERFECT".
  if (static_cast<double>(val) < 0.51) return "PERFECT";
  return "LATE";
}

// The returned text goes straight to the animator as a trigger, so it must match the trigger's
// name letter for letter. Values without an overlay give "tm_None", and the result is never null.
const char* GameplayTutorial::MenuName(TutorialMenus menu) {
  switch (menu) {
    case Menus::tm_Bowling_PlaceBall:
      return "tm_Bowling_PlaceBall";
    case Menus::tm_Bowling_SelectSwing:
      return "tm_Bowling_SelectSwing";
    case Menus::tm_Bowling_SelectSpeed:
      return "tm_Bowling_SelectSpeed";
    case Menus::tm_Batting_SetBatsmanPos:
      return "tm_Batting_SetBatsmanPos";
    case Menus::tm_Batting_SelectInput:
      return "tm_Batting_SelectInput";
    case Menus::tm_Batting_DoSwipe:
      return "tm_Batting_DoSwipe";
    case Menus::tm_Batting_TimingVal:
      return "tm_Batting_TimingVal";
    case Menus::tm_Bowling_SetFielding:
      return "tm_Bowling_SetFielding";
    case Menus::tm_None:
    case Menus::COUNT:
      break;
  }
  return "tm_None";
}
