#pragma once
// The developer tuning panel of the match scene (developer builds only): picks the batsman, the
// card levels of batsman and bowler and the pitch, and thirteen tuning values of the game
// configuration, which Apply puts into configuration row 0 of the running match. Every choice is
// kept in the plain preference store, so it survives a restart; the reset writes the defaults.
// The panel and its open button are hidden when it starts; Apply and Cancel show the button.
//
// Choices worth knowing:
// - A stored team or player no longer offered selects the first entry.
// - The default players are the first bowler of "India" and the first batsman of "Pakistan".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/PF_GameConfigurations.h"
#include "platform/Component.h"

namespace platform {
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class Slider;
}  // namespace ui
}  // namespace platform

class TesterUI : public platform::Component {
 public:
  // One tuning value: its slider (whose field name is its preference key), the field showing it,
  // its default and the configuration field Apply fills.
  struct Tuning {
    const char* key;
    float fallback;
    platform::ui::Slider* TesterUI::*slider;
    platform::ui::InputField* TesterUI::*field;
    float PF_GameConfigurations::Configurations::*configuration;
  };
  // The seven batting values, then the six bowling values.
  static const std::array<Tuning, 13> kTunings;
  static constexpr std::size_t kBattingTunings = 7;

  static constexpr const char* kLastBowlingTeam = "LastBowlingTeam";
  static constexpr const char* kLastBowlingPlayer = "LastBowlingPlayer";
  static constexpr const char* kLastBattingTeam = "LastBattingTeam";
  static constexpr const char* kLastBattingPlayer = "LastBattingPlayer";
  static constexpr const char* kLastBattingLevel = "LastBattingLevel";
  static constexpr const char* kLastBowlingLevel = "LastBowlingLevel";
  static constexpr const char* kDefaultBowlingTeam = "India";
  static constexpr const char* kDefaultBattingTeam = "Pakistan";
  // Real seconds after the start before the stored choices are restored.
  static constexpr double kDelayedStartSeconds = 1.25;

  platform::ui::Dropdown* bowlingTeamDropDown = nullptr;
  platform::ui::Dropdown* bowlingPlayerDropDown = nullptr;
  platform::ui::Dropdown* bowlingLevelDropDown = nullptr;
  platform::ui::Dropdown* battingTeamDropDown = nullptr;
  platform::ui::Dropdown* battingPlayerDropDown = nullptr;
  platform::ui::Dropdown* battingLevelDropDown = nullptr;
  platform::ui::Dropdown* pitchDropdown = nullptr;
  std::vector<std::string> teamNames, playerNames;
  std::vector<std::string> teamNamesBat, playerNamesBat;
  std::vector<std::string> pitchPlease;
  platform::ui::Slider *minBounceSlider = nullptr, *maxBounceSlider = nullptr, *minSpeedSlider = nullptr,
                       *maxSpeedSlider = nullptr, *minSwingSlider = nullptr, *maxSwingSlider = nullptr;
  platform::ui::InputField *minBounceField = nullptr, *maxBounceField = nullptr, *minSpeedField = nullptr,
                           *maxSpeedField = nullptr, *minSwingField = nullptr, *maxSwingField = nullptr;
  platform::ui::Slider *power1XSlider = nullptr, *maxPowerFastSlider = nullptr, *maxAnimSpeedSlider = nullptr,
                       *earlyTimingSlider = nullptr, *lateTimingSlider = nullptr, *powerMultiplierSlider = nullptr,
                       *shotHeightMultiplierSlider = nullptr;
  platform::ui::InputField *power1XField = nullptr, *maxPowerFastField = nullptr, *maxAnimSpeedField = nullptr,
                           *earlyTimingField = nullptr, *lateTimingField = nullptr, *powerMultiplierField = nullptr,
                           *shotHeightMultiplierField = nullptr;
  // Set once the delayed start has restored every choice.
  bool init = false;
  platform::SceneObject* testMenu = nullptr;

  void InitLists();
  void InitDropDowns();
  static void PopulateDD(platform::ui::Dropdown* dd, const std::vector<std::string>& items);
  void BowlTeamChanged();
  void BowlPlayerChanged() {}
  void BatTeamChanged();
  void BatPlayerChanged();
  void BatLevelChanged();
  void BowlingLevelChanged();
  void PitchChanged();
  void OpenMenu();
  void SetValues();
  void GameConfSliderValueChanged();
  void Apply();
  void ApplyConfs();
  void Cancel();
  void ResetAllConf();
  void ResetAndRestart();
  // The first bowler (or batsman) of the roster's team, "" for a team it does not have.
  static std::string DefaultPlayer(std::string_view team, bool bowler);

 protected:
  void OnStart() override;

 private:
  platform::Routine DelayedStart();
  void LoadTunings(std::size_t first, std::size_t last);
  void ShowOpenButton(bool shown) const;
  // Selects `name` in the drop-down by its position in `names`, the first entry when absent.
  static void Select(platform::ui::Dropdown* dd, const std::vector<std::string>& names, const std::string& name);
  // The match controller's restart: the saved match goes and the scene loads again.
  void Restart();
};
