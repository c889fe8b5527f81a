/*
 * Runs the tuning panel in two stages: OnStart fills the drop-downs, and DelayedStart later
 * restores the stored choices and sets `init`, which lets the batting handlers chain and the pitch
 * change. Tuning values go from the preferences to the sliders, and on Apply from the sliders to a
 * configuration row and back to the preferences. Drop-down choices do not wait for Apply: their
 * handlers act at once. The kTunings table ties each key, slider, text field and configuration
 * field together, so the loops need no code per value.
 */
#include "match/TesterUI.h"

#include <algorithm>

#include "data/PF_BackendData.h"
#include "data/PF_Pitch.h"
#include "data/PF_Team.h"
#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/PitchCharacterstics.h"
#include "platform/PlainPrefs.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"

namespace {
using Conf = PF_GameConfigurations::Configurations;
using platform::PlainPrefs;

// Each label equals its position, which is why ChosenLevel can return the drop-down's index as the
// level.
const std::vector<std::string> kLevels{"0", "1", "2", "3"};

// Every write is saved at once.
void StoreString(const char* key, const std::string& value) {
  PlainPrefs::SetString(key, value);
  PlainPrefs::Save();
}

void StoreInt(const char* key, int value) {
  PlainPrefs::SetInt(key, value);
  PlainPrefs::Save();
}

// Gives "" for a missing drop-down or a value outside the options, such as value 0 when the list
// is empty.
std::string Chosen(const platform::ui::Dropdown* dd) {
  if (!dd) return {};
  const auto& options = dd->options();
  const auto index = static_cast<std::size_t>(dd->value());
  return dd->value() >= 0 && index < options.size() ? options[index] : std::string();
}

int ChosenLevel(const platform::ui::Dropdown* dd) {
  return dd ? dd->value() : 0;
}

// Null when any link from the pair to the batsman is missing; the handlers then still store the
// choice but change no batsman.
BatsmanCharacteristics* LiveBatsman() {
  BattingShotSelection* pair = Controller::BattingPair();
  return pair && pair->brControl ? pair->brControl->batsmanCharacteristics : nullptr;
}
}  // namespace

// The order matters: LoadTunings splits the table at kBattingTunings, and TesterPanel pairs its
// slider ranges with these entries by index. An entry added or moved here needs the same change
// there.
const std::array<TesterUI::Tuning, 13> TesterUI::kTunings{{
    {"power1XSlider", 95, &TesterUI::power1XSlider, &TesterUI::power1XField,
     &Conf::shotPowerPercentageAtAnimationSpeed1X},
    {"maxPowerFastSlider", 25, &TesterUI::maxPowerFastSlider, &TesterUI::maxPowerFastField,
     &Conf::shotMaxPowerAtFastFramePercentage},
    {"maxAnimSpeedSlider", 16, &TesterUI::maxAnimSpeedSlider, &TesterUI::maxAnimSpeedField, &Conf::maxAnimSpeed},
    {"earlyTimingSlider", 10, &TesterUI::earlyTimingSlider, &TesterUI::earlyTimingField,
     &Conf::earlyTimingPercentage},
    {"lateTimingSlider", 10, &TesterUI::lateTimingSlider, &TesterUI::lateTimingField, &Conf::lateTimingPercentage},
    {"powerMultiplierSlider", 40, &TesterUI::powerMultiplierSlider, &TesterUI::powerMultiplierField,
     &Conf::powerMultiplier},
    {"shotHeightMultiplierSlider", 0.7f, &TesterUI::shotHeightMultiplierSlider, &TesterUI::shotHeightMultiplierField,
     &Conf::maxShotHeight},
    {"minBounceSlider", 0, &TesterUI::minBounceSlider, &TesterUI::minBounceField, &Conf::minBounce},
    {"maxBounceSlider", 1, &TesterUI::maxBounceSlider, &TesterUI::maxBounceField, &Conf::maxBounce},
    // As shipped, the slowest speed default lies above the fastest.
    {"minSpeedSlider", 25, &TesterUI::minSpeedSlider, &TesterUI::minSpeedField, &Conf::minSpeed},
    {"maxSpeedSlider", 12, &TesterUI::maxSpeedSlider, &TesterUI::maxSpeedField, &Conf::maxSpeed},
    {"minSwingSlider", 1, &TesterUI::minSwingSlider, &TesterUI::minSwingField, &Conf::minSwing},
    {"maxSwingSlider", 5, &TesterUI::maxSwingSlider, &TesterUI::maxSwingField, &Conf::maxSwing},
}};

// The lists are built before the drop-downs that are filled from them. The stored choices are
// restored later, by the routine.
void TesterUI::OnStart() {
  if (testMenu) testMenu->SetActive(false);
  ShowOpenButton(false);
  InitLists();
  InitDropDowns();
  StartRoutine(DelayedStart());
}

void TesterUI::ShowOpenButton(bool shown) const {
  const GUIManager* display = GUIManager::Instance();
  if (display && display->testConfButton) display->testConfButton->SetActive(shown);
}

// Each player list starts with the players of the first team. With no roster the name lists stay
// as they were, but the pitch kinds are still listed, since they come from the enumeration.
void TesterUI::InitLists() {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (roster) {
    teamNames = roster->GetAllTeamNames();
    if (!teamNames.empty()) playerNames = roster->GetAllPlayersForTeam(teamNames.front());
    teamNamesBat = roster->GetAllTeamNames();
    if (!teamNamesBat.empty()) playerNamesBat = roster->GetAllPlayersForTeam(teamNamesBat.front());
  }
  // The options are the enumeration's own names, the form in which PitchChanged hands the choice
  // to LoadPitchData.
  pitchPlease.clear();
  for (int type = 0; type < static_cast<int>(PF_Pitch::PitchType::Count); ++type)
    pitchPlease.emplace_back(EnumNames<PF_Pitch::PitchType>::Name(static_cast<PF_Pitch::PitchType>(type)));
}

void TesterUI::InitDropDowns() {
  PopulateDD(bowlingTeamDropDown, teamNames);
  PopulateDD(bowlingPlayerDropDown, playerNames);
  PopulateDD(battingTeamDropDown, teamNamesBat);
  PopulateDD(battingPlayerDropDown, playerNamesBat);
  PopulateDD(pitchDropdown, pitchPlease);
  PopulateDD(battingLevelDropDown, kLevels);
  PopulateDD(bowlingLevelDropDown, kLevels);
}

void TesterUI::PopulateDD(platform::ui::Dropdown* dd, const std::vector<std::string>& items) {
  if (dd) dd->AddOptions(items);
}

// Restores the choices in dependent order: a team is selected and its handler run before the
// player, because that handler rebuilds the list in which Select looks for the player. The
// handlers are called by hand, as the values are set without notifying.
platform::Routine TesterUI::DelayedStart() {
  co_await platform::Wait::RealSeconds(kDelayedStartSeconds);
  LoadTunings(0, kBattingTunings);
  LoadTunings(kBattingTunings, kTunings.size());
  const std::string bowlingTeam = PlainPrefs::GetString(kLastBowlingTeam, kDefaultBowlingTeam);
  const std::string bowler = PlainPrefs::GetString(kLastBowlingPlayer, DefaultPlayer(kDefaultBowlingTeam, true));
  const std::string battingTeam = PlainPrefs::GetString(kLastBattingTeam, kDefaultBattingTeam);
  const std::string batsman = PlainPrefs::GetString(kLastBattingPlayer, DefaultPlayer(kDefaultBattingTeam, false));
  const int battingLevel = PlainPrefs::GetInt(kLastBattingLevel, 0);
  const int bowlingLevel = PlainPrefs::GetInt(kLastBowlingLevel, 0);
  Select(bowlingTeamDropDown, teamNames, bowlingTeam);
  BowlTeamChanged();
  Select(bowlingPlayerDropDown, playerNames, bowler);
  BowlPlayerChanged();
  Select(battingTeamDropDown, teamNamesBat, battingTeam);
  BatTeamChanged();
  Select(battingPlayerDropDown, playerNamesBat, batsman);
  BatPlayerChanged();
  if (battingLevelDropDown) battingLevelDropDown->SetValueWithoutNotify(battingLevel);
  BatLevelChanged();
  if (bowlingLevelDropDown) bowlingLevelDropDown->SetValueWithoutNotify(bowlingLevel);
  BowlingLevelChanged();
  // Set last, so that during the restore BatTeamChanged does not go on to BatPlayerChanged and
  // store a player before the remembered one has been selected.
  init = true;
}

// The name must match exactly: with names A, B, C, "C" selects 2 and "D" selects 0. No listener
// runs, so the caller follows up with the handler.
void TesterUI::Select(platform::ui::Dropdown* dd, const std::vector<std::string>& names, const std::string& name) {
  if (!dd) return;
  const auto found = std::find(names.begin(), names.end(), name);
  dd->SetValueWithoutNotify(found == names.end() ? 0 : static_cast<int>(found - names.begin()));
}

std::string TesterUI::DefaultPlayer(std::string_view team, bool bowler) {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto side = roster ? roster->GetTeamData(team) : nullptr;
  if (!side) return {};
  for (const auto& player : side->allPlayersList)
    if (player && (bowler ? player->isBowler : player->isBatsman)) return player->playerName;
  // Reached when no player has the wanted role: the first player in the list is used instead, or
  // "" when the list is empty or its first entry is null.
  return side->allPlayersList.empty() || !side->allPlayersList.front() ? std::string()
                                                                      : side->allPlayersList.front()->playerName;
}

// ---- the drop-downs ----

void TesterUI::BowlTeamChanged() {
  // The old options are cleared first because PopulateDD only adds. With no roster, the previous
  // names are put back.
  if (bowlingPlayerDropDown) bowlingPlayerDropDown->ClearOptions();
  const std::string team = Chosen(bowlingTeamDropDown);
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance()) playerNames = roster->GetAllPlayersForTeam(team);
  PopulateDD(bowlingPlayerDropDown, playerNames);
  StoreString(kLastBowlingTeam, team);
}

void TesterUI::BatTeamChanged() {
  if (battingPlayerDropDown) battingPlayerDropDown->ClearOptions();
  const std::string team = Chosen(battingTeamDropDown);
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance()) playerNamesBat = roster->GetAllPlayersForTeam(team);
  PopulateDD(battingPlayerDropDown, playerNamesBat);
  // After the restore, a new team changes the player too, so the choice runs on through
  // BatPlayerChanged to BatLevelChanged. During the restore DelayedStart makes those calls itself.
  if (init) BatPlayerChanged();
  StoreString(kLastBattingTeam, team);
}

void TesterUI::BatPlayerChanged() {
  const std::string player = Chosen(battingPlayerDropDown);
  if (BatsmanCharacteristics* batsman = LiveBatsman())
    batsman->OverLoadBatsmanData(Chosen(battingTeamDropDown), player);
  // The level is set again after the new player's data has been loaded, so the batsman carries the
  // level shown on the panel.
  if (init) BatLevelChanged();
  StoreString(kLastBattingPlayer, player);
}

// Only the level number is set on the batsman here; SetDataForLevel is called from Apply.
void TesterUI::BatLevelChanged() {
  const int level = ChosenLevel(battingLevelDropDown);
  if (BatsmanCharacteristics* batsman = LiveBatsman()) batsman->batsmanCardLevel = level;
  StoreInt(kLastBattingLevel, level);
}

void TesterUI::BowlingLevelChanged() {
  const int level = ChosenLevel(bowlingLevelDropDown);
  if (Controller* delivery = Controller::Instance()) delivery->AssignBowlerLevel(level);
  StoreInt(kLastBowlingLevel, level);
}

// Ignored until the restore has finished. The pitch changes at once, without Apply, and is not
// written to the preferences.
void TesterUI::PitchChanged() {
  if (!init) return;
  Controller* delivery = Controller::Instance();
  if (delivery && delivery->pitchCharacteristics) delivery->pitchCharacteristics->LoadPitchData(Chosen(pitchDropdown));
}

// ---- the tuning values ----

void TesterUI::LoadTunings(std::size_t first, std::size_t last) {
  // The range is half-open: 0 to 7 loads the batting values and 7 to 13 the bowling values, with
  // no entry loaded twice.
  for (std::size_t i = first; i < last; ++i) {
    const Tuning& tuning = kTunings[i];
    if (platform::ui::Slider* slider = this->*tuning.slider)
      slider->SetValueWithoutNotify(PlainPrefs::GetFloat(tuning.key, tuning.fallback));
  }
  // The sliders were set without notifying, so the text fields are brought up to date here, once
  // for the whole batch.
  GameConfSliderValueChanged();
}

// Reloads the sliders from the preferences, which discards moves left over from a cancelled visit.
// Time scale 0 holds the game while the panel is open; Apply and Cancel set it back to 1.
void TesterUI::OpenMenu() {
  SetValues();
  if (testMenu) testMenu->SetActive(true);
  GameConfSliderValueChanged();
  ShowOpenButton(false);
  runtime().SetTimeScale(0);
}

void TesterUI::SetValues() {
  LoadTunings(0, kTunings.size());
}

// Copies one way, from slider to text field, and refreshes the whole table whichever slider moved.
// An entry lacking either control is passed over.
void TesterUI::GameConfSliderValueChanged() {
  for (const Tuning& tuning : kTunings) {
    const platform::ui::Slider* slider = this->*tuning.slider;
    if (platform::ui::InputField* field = this->*tuning.field; slider && field)
      field->SetTextWithoutNotify(ScoreFormat::General(slider->value()));
  }
}

// Builds a fresh row, so a value whose slider is missing keeps the row's own default rather than
// the one in use before.
void TesterUI::Apply() {
  Conf row;
  for (const Tuning& tuning : kTunings)
    if (const platform::ui::Slider* slider = this->*tuning.slider) row.*tuning.configuration = slider->value();
  row.versionNumber = 0;
  row.maxSkillLevel = 5;
  if (PF_BackendData* roster = PF_BackendData::GetSharedInstance())
    roster->gameConfigurations.OverrideConf(0, std::move(row));
  // Comes after the row is replaced, so anything it reads from row 0 is already the new value.
  if (BatsmanCharacteristics* batsman = LiveBatsman()) batsman->SetDataForLevel();
  if (testMenu) testMenu->SetActive(false);
  ShowOpenButton(true);
  // Reads the sliders again, not `row`, which has been moved from by now.
  ApplyConfs();
  runtime().SetTimeScale(1);
}

// Sets the whole batch and saves once, unlike the Store helpers, which save on each write.
void TesterUI::ApplyConfs() {
  for (const Tuning& tuning : kTunings)
    if (const platform::ui::Slider* slider = this->*tuning.slider) PlainPrefs::SetFloat(tuning.key, slider->value());
  PlainPrefs::Save();
}

// Leaves the preferences and the configuration row alone; the moved sliders are reset on the next
// OpenMenu. Drop-down choices already made are not undone.
void TesterUI::Cancel() {
  if (testMenu) testMenu->SetActive(false);
  ShowOpenButton(true);
  runtime().SetTimeScale(1);
}

// Writes only the preferences. The sliders, drop-downs and live batsman keep their values until
// something reads the store again, as DelayedStart does after a restart.
void TesterUI::ResetAllConf() {
  for (const Tuning& tuning : kTunings) PlainPrefs::SetFloat(tuning.key, tuning.fallback);
  PlainPrefs::SetString(kLastBowlingTeam, kDefaultBowlingTeam);
  PlainPrefs::SetString(kLastBowlingPlayer, DefaultPlayer(kDefaultBowlingTeam, true));
  PlainPrefs::SetString(kLastBattingTeam, kDefaultBattingTeam);
  PlainPrefs::SetString(kLastBattingPlayer, DefaultPlayer(kDefaultBattingTeam, false));
  PlainPrefs::SetInt(kLastBattingLevel, 0);
  PlainPrefs::SetInt(kLastBowlingLevel, 0);
  PlainPrefs::Save();
}

// The defaults must be stored before the restart, because the reloaded panel takes its choices
// from the preferences.
void TesterUI::ResetAndRestart() {
  ResetAllConf();
  Restart();
}

// Without a GUIManager nothing restarts, though the defaults written by ResetAllConf remain
// stored.
void TesterUI::Restart() {
  if (GUIManager* display = GUIManager::Instance()) display->Restart();
}
