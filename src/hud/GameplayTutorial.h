#pragma once
// The in-match tutorial of a single-player match: overlays that name the player's next action in
// his first bowling and his first batting, freeze the game (time scale 0) or let it run, and close
// as soon as the action is done. Each tutorial switches itself off after its first complete
// run-through; its switch on the match screen turns it on again. The switches live in the
// encrypted preference store. Nothing opens in a multiplayer match or while a replay runs.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class Animator;
class SceneObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

class GameplayTutorial : public platform::Component, public platform::SingleInstance<GameplayTutorial> {
 public:
  // The index of the overlay in TutorialUIs; the name is the trigger its opening fires.
  enum class TutorialMenus : std::int32_t {
    tm_None = -1,
    tm_Bowling_PlaceBall = 0,
    tm_Bowling_SelectSwing = 1,
    tm_Bowling_SelectSpeed = 2,
    tm_Batting_SetBatsmanPos = 3,
    tm_Batting_SelectInput = 4,
    tm_Batting_DoSwipe = 5,
    tm_Batting_TimingVal = 6,
    tm_Bowling_SetFielding = 7,
    COUNT = 8
  };
  static constexpr std::size_t kOverlays = static_cast<std::size_t>(TutorialMenus::COUNT);

  // The stored switches: "On"/"Off" and, once the tutorial was completed, "True".
  static constexpr const char* kBattingTutorial = "BattingTutorial";
  static constexpr const char* kBowlingTutorial = "BowlingTutorial";
  static constexpr const char* kBattingTutOnce = "BattingTutOnce";
  static constexpr const char* kBowlingTutOnce = "BowlingTutOnce";

  static GameplayTutorial* Instance() { return Get(); }

  platform::Animator* MyAnimator = nullptr;
  bool ShowBattingTutorial = false;
  bool ShowBowlingTutorial = false;
  // The timing overlay's slider and caption.
  platform::ui::Slider* TimingSlider_Tutorial = nullptr;
  platform::ui::Text* TimingText = nullptr;
  // The timing overlay may still be offered in this run of the program.
  inline static bool ShowTimingHelp = true;
  // Shown with the batting overlays.
  platform::SceneObject* TutInfoGO = nullptr;
  std::array<platform::SceneObject*, kOverlays> TutorialUIs{};
  TutorialMenus TM_Current = TutorialMenus::tm_None;
  platform::SceneObject* ToggleHeadingText = nullptr;
  // The two pictures of a switch.
  std::string Toggleon = "Tutorial/ToggleOn";
  std::string ToggleOff = "Tutorial/ToggleOff";
  // Each switch's picture (its button is on the same object) and its two labels.
  platform::ui::Image* battingToggleBtn = nullptr;
  platform::SceneObject* BattingOnText = nullptr;
  platform::SceneObject* BattingOffText = nullptr;
  platform::ui::Image* bowlingToggleBtn = nullptr;
  platform::SceneObject* BowlingOnText = nullptr;
  platform::SceneObject* BowlingOffText = nullptr;

  // Open an overlay when its tutorial is on, the match offline and the user in that role; in that
  // role offline the role's switch shows either way.
  void StartBowlingTutorial(TutorialMenus tm_ui, float timeScaleval);
  void StartBattingTutorial(TutorialMenus tm_ui, float timeScaleval);
  // Closes the open overlay, whichever it is; closing the last overlay of a tutorial completes it.
  void HideTutorial();
  void ToggleBattingTutorial();
  void ToggleBowlingTutorial();
  // The timing overlay's slider and handle colour, and its caption.
  void SetTimingSlider(float val, platform::Color colour);
  // "EARLY" below 0.45 (single precision), "PERFECT" below 0.51 (double precision), else "LATE".
  static const char* TimingCaption(float val);
  static const char* MenuName(TutorialMenus menu);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // The parts of one switch.
  struct Switch {
    bool& shown;
    platform::ui::Image* picture;
    platform::SceneObject* onText;
    platform::SceneObject* offText;
    const char* key;
    const char* onceKey;
    bool batting;
  };
  Switch Batting();
  Switch Bowling();
  void RestoreSwitch(const Switch& tutorialSwitch);
  void SwitchTo(const Switch& tutorialSwitch, bool on);
  static void SetPressable(const platform::ui::Image* picture, bool pressable);
  void Open(TutorialMenus tm_ui, float timeScaleval);
  void ShowRoleSwitch(bool batting);
  // Stores "True" under the once-key, switches the tutorial off and makes its switch pressable.
  void Complete(const Switch& tutorialSwitch);
};
