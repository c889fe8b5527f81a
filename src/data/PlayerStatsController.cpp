/*
 * Runs the statistics screen: mode buttons, match and career tabs, the squad list and the figures
 * of the selected player. SetMode stores the shared match mode and rebuilds the tables through
 * StartPlayerStats. PopulateStats creates the squad rows, and ShowThisPlayerStats fills the
 * selected player's cells from the name held in his row. Tables are always cleared before they are
 * filled, because the fill methods only append. Scene references are mostly checked for null, so a
 * screen with fewer parts shows what it has.
 */
#include "data/PlayerStatsController.h"

#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/MatchStatsRowModel.h"
#include "data/Player_Stats.h"
#include "data/ScoreFormat.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/OwnedTeams.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;

constexpr Color kSelectedTab{0, 255, 255, 255};
constexpr Color kModeLabel{46, 46, 46, 255};
constexpr Color kDimmed{255, 255, 255, 128};

// How a key's value is stored, where it is not a plain counter.
enum class Stored { Counter, Figures, Milestone };

// Decides which reader and text format a key needs. A key not listed here counts as a plain
// counter, so a new record key that is not a simple number must be added.
Stored StoredAs(std::string_view key) {
  if (key == Player_Stats::key_bestBowllingFigures || key == BowlerData::key_bestFigures ||
      key == Player_Stats::key_highestRunsScoredWRTTeam || key == Player_Stats::key_multiplayerHighestRunsScoredWRTTeam)
    return Stored::Figures;
  if (key == Player_Stats::key_fastest30 || key == Player_Stats::key_fastest50 || key == Player_Stats::key_fastest100)
    return Stored::Milestone;
  return Stored::Counter;
}

// "runs/wickets"; "-" until a wicket made it a record.
std::string FiguresText(const std::string& record) {
  // Fields missing from the record read as 0. "34/5" stays "34/5", while "34/0" and an empty
  // record both give the no-value text.
  const int runs = CareerStore::RecordField(record, '/', 0, 0);
  const int wickets = CareerStore::RecordField(record, '/', 1, 0);
  if (wickets <= 0) return ScoreFormat::kNoValue;
  return ScoreFormat::Whole(runs) + "/" + ScoreFormat::Whole(wickets);
}

// The balls the milestone took; "-" while it was never reached.
std::string MilestoneText(const std::string& record) {
  // A missing first field reads as -1, which falls under the same test as 0 and shows no value.
  const int balls = CareerStore::RecordField(record, '+', 0, -1);
  return balls <= 0 ? std::string(ScoreFormat::kNoValue) : ScoreFormat::Whole(balls);
}

// Rounded to two decimals (a midpoint to the even neighbour), then cut to a whole number.
int RoundedThenTruncated(float value) {
  // Rounding first lets a value just under a whole number reach it: 45.996 becomes 46.0 and gives
  // 46, while 45.678 becomes 45.68 and gives 45.
  return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

void SetTabColour(const PlayerStatsController::MatchStatsSelectionButton& tab, Color colour) {
  if (tab.img) tab.img->SetColor(colour);
  if (tab.txt) tab.txt->SetColor(colour);
}

// The caption is expected on the button's first child; a button without one gives nullptr.
platform::ui::Text* CaptionOf(platform::ui::Button* button) {
  if (!button) return nullptr;
  platform::SceneObject* caption = button->object().GetChild(0);
  return caption ? caption->GetComponent<platform::ui::Text>() : nullptr;
}

platform::ui::Text* TextAt(platform::SceneObject& parent, std::size_t child) {
  platform::SceneObject* object = parent.GetChild(child);
  return object ? object->GetComponent<platform::ui::Text>() : nullptr;
}

// Lets lists that run in parallel differ in length: an index past the end reads as a missing part.
template <class T>
T* At(const std::vector<T*>& list, std::size_t index) {
  return index < list.size() ? list[index] : nullptr;
}

}  // namespace

// ---- Screen flow ----

void PlayerStatsController::OnEnable() {
  // The mode and its button are set separately, since SelectModeBtn changes only how the buttons
  // look.
  SetMode(MatchMode::ODI);
  SelectModeBtn(0);
}

// Opens the screen from the menu. The squad rows must exist before the last call, which selects
// the first of them.
void PlayerStatsController::ShowPlayerStats() {
  // Rebuilt for the one-day mode even when the screen is already showing another mode.
  SetMode(MatchMode::ODI);
  SelectModeBtn(0);
  if (GameMenuManager* menu = GameMenuManager::instance()) {
    // The state to return to is recorded only if the team selection screen is visible at this
    // moment; otherwise PreviousState keeps its value.
    if (menu->defalutTeamSelectionScreen && menu->defalutTeamSelectionScreen->activeInHierarchy())
      menu->PreviousState = GameMenuManager::MenuState::DefaultTeamSelection;
    menu->CurrentMenuState = GameMenuManager::MenuState::PlayerStats;
  }
  ShowStats(1);
  PopulateStats();
  ShowThisPlayerStats(0);
}

// The shared mode is written before the rebuild because SelectMatchStats reads it to decide on the
// multiplayer tab. The selected player stays selected, and his figures are filled again.
void PlayerStatsController::SetMode(MatchMode mode) {
  MenuModesController::matchMode = mode;
  StartPlayerStats();
  if (!playerCellList.empty()) ShowThisPlayerStats(currentSelectedPlayerIndex);
}

void PlayerStatsController::SelectModeBtn(int btn) {
  for (std::size_t i = 0; i < modesBtns.size(); ++i) {
    if (!modesBtns[i]) continue;
    // The chosen button is made non-interactable, so it cannot be pressed again while its mode is
    // showing.
    const bool chosen = static_cast<int>(i) == btn;
    modesBtns[i]->SetInteractable(!chosen);
    if (platform::ui::Text* label = CaptionOf(modesBtns[i])) label->SetColor(chosen ? Color::White() : kModeLabel);
  }
}

// Full rebuild that also returns both tab groups to their first tab. Clearing comes before the two
// fills, or the old rows would stay beside the new ones.
void PlayerStatsController::StartPlayerStats() {
  SelectMatchStats(0);
  ClearMatchStatsUpdate();
  FillCareerStats();
  ShowCareerStats(0);
  PopulateMatchStateSinglePlayerAndMultiplayer();
}

// Refreshes the same tables as StartPlayerStats but leaves the selected tabs as they are.
void PlayerStatsController::PlayerStatsUpdate() {
  ClearMatchStatsUpdate();
  FillCareerStats();
  PopulateMatchStateSinglePlayerAndMultiplayer();
}

void PlayerStatsController::SelectMatchStats(int index) {
  const bool singlePlayerOnly = MenuModesController::matchMode == MatchMode::T20 || MenuModesController::FiveDayMatch();
  // Tab 1 is the multiplayer one, which T20 and five-day modes do not offer. Returning before the
  // loop leaves the current tab selected.
  if (index == 1 && singlePlayerOnly) return;
  for (std::size_t i = 0; i < matchStatSelectionBtns.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    const MatchStatsSelectionButton& tab = matchStatSelectionBtns[i];
    SetTabColour(tab, chosen ? kSelectedTab : Color::White());
    if (tab.btn) tab.btn->SetInteractable(!chosen);
    ScreenParts::Show(At(matchScrollViews, i), chosen);
  }
  // Guards the access to element 1 below. The tab's text and image are hidden or shown on each
  // accepted call, so they come back when the mode allows multiplayer again.
  if (matchStatSelectionBtns.size() < 2) return;
  const MatchStatsSelectionButton& multiplayer = matchStatSelectionBtns[1];
  if (multiplayer.txt) multiplayer.txt->object().SetActive(!singlePlayerOnly);
  if (multiplayer.img) multiplayer.img->object().SetActive(!singlePlayerOnly);
}

// Category 1 is the one shown with the 3D player models; every other category hides them.
void PlayerStatsController::ShowStats(int category) {
  for (std::size_t i = 0; i < selectionBtns.size(); ++i) {
    const bool chosen = static_cast<int>(i) == category;
    if (selectionBtns[i]) selectionBtns[i]->SetInteractable(!chosen);
    ScreenParts::Show(At(statsPanel, i), chosen);
  }
  // Looked up after the buttons and panels have switched, so these work even when there is no
  // locker room.
  LockerRoomController* lockerRoom = LockerRoomController::GetInstance();
  if (!lockerRoom) {
    platform::Log::Warning("statistics screen: no locker room for the player models");
    return;
  }
  if (category != 1) {
    lockerRoom->Hide3dModels();
    return;
  }
  lockerRoom->Show3dModelsWithDifferentPositionWithLowerY();
  lockerRoom->HideBat();
  lockerRoom->PlayFancyAnimation();
}

// The cell parents set the length of the loop; buttons, boxes and pictures are matched to them by
// index and may be fewer.
void PlayerStatsController::ShowCareerStats(int index) {
  for (std::size_t i = 0; i < careerCellParent.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    ScreenParts::Show(careerCellParent[i], chosen);
    if (platform::ui::Button* button = At(careerStatsBtns, i)) button->SetInteractable(!chosen);
    if (platform::ui::Button* box = At(careerStatsBoxBtns, i)) box->SetInteractable(!chosen);
    if (platform::ui::Image* picture = At(careerStatsImg, i)) picture->SetColor(chosen ? Color::White() : kDimmed);
  }
  if (GameMenuManager* menu = GameMenuManager::instance())
    menu->CurrentMenuState = GameMenuManager::MenuState::PlayerStats;
}

// ---- The squad and the selected player ----

void PlayerStatsController::PopulateStats() {
  // The parent's first child is kept, and all the rows after it are destroyed. The list is emptied
  // as well, since its cells point into those rows.
  ClearChildren(playerCellParent, 1);
  playerCellList.clear();
  GameMenuManager* menu = GameMenuManager::instance();
  // Points at the menu's own list rather than a copy, so the sort below also changes the order the
  // menu sees.
  SortedListPerMatchPlayed = menu ? &menu->allPlayerInTeamList : nullptr;
  if (!SortedListPerMatchPlayed || !playerCell || !playerCellParent) return;
  SortTheList(*SortedListPerMatchPlayed);
  for (const auto& player : *SortedListPerMatchPlayed) {
    if (!player) continue;
    Object* row = runtime().Instantiate(*playerCell, playerCellParent);
    if (!row) return;
    // The index is the list's size before the push, so it equals the row's position even when null
    // players are skipped; ShowThisPlayerStats depends on that.
    PlayerCell cell{row, TextAt(*row, 0), static_cast<int>(playerCellList.size()), TextAt(*row, 1)};
    row->SetName("Row" + std::to_string(cell.cellIndex));
    ScreenParts::Write(cell.playerName, player->DisplayThisName);
    // The roster name is kept in a text of its own because the statistics are looked up by it,
    // while the name on show may be the user's own.
    ScreenParts::Write(cell.nameForPreference, player->playerName);
    // All-rounders are tested first, since they would also pass the bowler test. A player with no
    // role gets the all-rounder picture too.
    const std::string& icon = player->IsAllRounder() ? allRounderImage
                              : player->isBowler     ? ballImage
                              : player->isBatsman    ? batImage
                                                     : allRounderImage;
    if (Object* iconObject = row->GetChild(3))
      if (auto* picture = iconObject->GetComponent<platform::ui::Image>()) picture->SetSprite(icon);
    const int index = cell.cellIndex;
    // The index is captured by value, as the loop's variables are gone by the time the row is
    // clicked.
    ScreenParts::OnClick(row, [this, index] { ShowThisPlayerStats(index); });
    playerCellList.push_back(cell);
  }
}

// Sorts by matches played, most first. Only a strictly smaller neighbour is swapped, so players
// with equal counts keep their order: counts 3, 7, 7 become 7, 7, 3 with the two sevens in their
// old order. Null players count as 0.
void PlayerStatsController::SortTheList(PlayerList& players) {
  const auto played = [](const std::shared_ptr<PF_Player>& player) {
    return player ? BatsmanData::GetKeyValue<int>(BatsmanData::key_matchesPlayed, player->playerName) : 0;
  };
  const std::size_t n = players.size();
  // Written as pass + 1 < n because n - 1 would wrap round for an empty list.
  for (std::size_t pass = 0; pass + 1 < n; ++pass)
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (played(players[i]) < played(players[i + 1])) std::swap(players[i], players[i + 1]);
}

void PlayerStatsController::ShowThisPlayerStats(int index) {
  careerCellList.clear();
  ClearChildren(playerCareerCellParent, 0);
  // Reached when the squad is empty, for example. The old cells are already gone, the four summary
  // texts show no value, and currentSelectedPlayerIndex keeps its last value.
  if (index < 0 || index >= static_cast<int>(playerCellList.size())) {
    for (platform::ui::Text* text : {strikeRateTxt, batAvgTxt, bowlAvgTxt, economyTxt})
      ScreenParts::Write(text, ScoreFormat::kNoValue);
    return;
  }
  for (const PlayerCell& row : playerCellList) {
    const bool chosen = row.cellIndex == index;
    if (auto* button = row.cell->GetComponent<platform::ui::Button>()) button->SetInteractable(!chosen);
    if (row.playerName) row.playerName->SetColor(chosen ? Color::White() : Color::Black());
  }
  currentSelectedPlayerIndex = index;
  const PlayerCell& chosen = playerCellList[static_cast<std::size_t>(index)];
  // The row's stored name, not its display name, is the key for the figures.
  if (chosen.nameForPreference) FillPlayerCareerStats(chosen.nameForPreference->text());
}

void PlayerStatsController::FillPlayerCareerStats(const std::string& playerName) {
  // Without a parent for the cells only the table is left out; the summary texts are still filled.
  if (playerCareerCellParent)
    for (std::string_view key : Player_Stats::playerCareerStats)
      careerCellList.push_back(
          AddCareerCell(playerCareerCell, *playerCareerCellParent, key, PlayerCareerText(key, playerName)));
  FillSummaryTexts(playerName);
}

// Works out four rates from stored counters. Each divisor is tested first, so a player who has not
// batted or bowled shows the no-value text instead of dividing by zero.
void PlayerStatsController::FillSummaryTexts(const std::string& playerName) {
  const auto batting = [&](std::string_view key) { return BatsmanData::GetKeyValue<int>(key, playerName); };
  const auto bowling = [&](std::string_view key) { return BowlerData::GetKeyValue<int>(key, playerName); };
  const int runs = batting(BatsmanData::key_runsScored);
  const int balls = batting(BatsmanData::key_ballsFaced);
  const int outs = batting(BatsmanData::key_noOfTimesDismissed);
  const int given = bowling(BowlerData::key_runsGiven);
  const int wickets = bowling(BowlerData::key_wickets);
  const int delivered = bowling(BowlerData::key_ballsDelivered);
  const std::string none = ScoreFormat::kNoValue;
  ScreenParts::Write(strikeRateTxt, balls <= 0 ? none : ScoreFormat::RoundedRate(runs, balls, 100.0f));
  // 100 runs and 3 dismissals give 33.33, shown as 33.
  ScreenParts::Write(batAvgTxt, outs <= 0 ? none
                                          : ScoreFormat::Whole(RoundedThenTruncated(static_cast<float>(runs) /
                                                                                    static_cast<float>(outs))));
  // Whole-number division: 50 runs for 3 wickets show 16.
  ScreenParts::Write(bowlAvgTxt, wickets <= 0 ? none : ScoreFormat::Whole(given / wickets));
  // Balls become overs by dividing by 6: 50 runs from 48 balls are 8 overs and 6.25, shown as 6.
  ScreenParts::Write(economyTxt,
                     delivered <= 0 ? none
                                    : ScoreFormat::Whole(RoundedThenTruncated(
                                          static_cast<float>(given) / (static_cast<float>(delivered) / 6.0f))));
}

// ---- Career and match tables ----

void PlayerStatsController::FillCareerStats() {
  careerStatsTable[0] = {Player_Stats::careerInBatting.begin(), Player_Stats::careerInBatting.end()};
  careerStatsTable[1] = {Player_Stats::careerInBowling.begin(), Player_Stats::careerInBowling.end()};
  careerStatsTable[2] = {Player_Stats::careerInFielding.begin(), Player_Stats::careerInFielding.end()};
  careerStatsTable[3] = {Player_Stats::catogory3.begin(), Player_Stats::catogory3.end()};
  // Tables 0 to 2 hold the user's own figures and share their index with the cell parents; table 3
  // is filled separately because its values are sums.
  for (int table = 0; table < 3; ++table)
    if (Object* parent = At(careerCellParent, static_cast<std::size_t>(table)))
      for (std::string_view key : careerStatsTable[table]) AddCareerCell(careerCell, *parent, key, UserCareerText(key));
  Object* totals = At(careerCellParent, 3);
  if (!totals) return;
  // Every team value is summed over the owned teams; a team's best total counts by its runs.
  const std::vector<std::string> owned = OwnedTeams::Configured();
  for (std::string_view key : careerStatsTable[3]) {
    int sum = 0;
    // Two owned teams with best totals of 180 and 150 add up to 330; the wickets in those records
    // play no part.
    for (const std::string& team : owned)
      sum += StoredAs(key) == Stored::Figures ? Player_Stats::GetRunsofHighestRunsWRTTeam(key, team)
                                              : Player_Stats::GetKeyValue<int>(key, team);
    AddCareerCell(careerCell, *totals, key, ScoreFormat::Whole(sum));
  }
}

// Each owned team gets one row in both tables, built from separate single-player and multiplayer
// counters, even when it has played nothing.
void PlayerStatsController::PopulateMatchStateSinglePlayerAndMultiplayer() {
  for (const std::string& team : OwnedTeams::Configured()) {
    const auto value = [&team](std::string_view key) { return Player_Stats::GetKeyValue<int>(key, team); };
    AddMatchRow(matchRowParentForSinglePlayer, team, value(Player_Stats::key_matchesPlayedWRTTeam),
                value(Player_Stats::key_matchesWonWRTTeam), value(Player_Stats::key_matchesLostWRTTeam));
    AddMatchRow(matchRowParentForMultiPlayer, team, value(Player_Stats::key_multiplayerMatchesPlayedWRTTeam),
                value(Player_Stats::key_multiplayerMatchesWonWRTTeam),
                value(Player_Stats::key_multiplayerMatchesLostWRTTeam));
  }
}

void PlayerStatsController::AddMatchRow(Object* parent, const std::string& team, int played, int won, int lost) {
  if (!parent || !matchRowCell) return;
  Object* row = runtime().Instantiate(*matchRowCell, parent);
  MatchStatsRowModel* model = row ? row->GetComponent<MatchStatsRowModel>() : nullptr;
  if (!model) return;
  row->SetName(team);
  int netRate = 0, winRate = 0;
  // Both figures stay 0 for a team without matches, which avoids a division by zero. With 8
  // played, 5 won and 2 lost, netRate is 1 and winRate is 62.5 cut to 62.
  if (played > 0) {
    netRate = played - lost - won;
    winRate = static_cast<int>(static_cast<float>(won) / static_cast<float>(played) * 100.0f);
  }
  model->SetValues(team, ScoreFormat::Whole(played), ScoreFormat::Whole(won), ScoreFormat::Whole(lost),
                   ScoreFormat::Whole(netRate), ScoreFormat::Whole(winRate) + "%");
}

// The career parents are emptied completely, while both match tables keep their first child.
void PlayerStatsController::ClearMatchStatsUpdate() {
  careerStatsTable.clear();
  for (Object* parent : careerCellParent) ClearChildren(parent, 0);
  ClearChildren(matchRowParentForSinglePlayer, 1);
  ClearChildren(matchRowParentForMultiPlayer, 1);
}

// ---- Values and cells ----

std::string PlayerStatsController::UserCareerText(std::string_view key) {
  // Figures and milestones are stored as text records with readers of their own; counters leave
  // the switch and are read as whole numbers.
  switch (StoredAs(key)) {
    case Stored::Figures:
      return FiguresText(Player_Stats::GetBestBowlingFigures(key));
    case Stored::Milestone:
      return MilestoneText(Player_Stats::GetFastetMileStone(key));
    case Stored::Counter:
      break;
  }
  return ScoreFormat::Whole(Player_Stats::GetKeyValue<int>(key));
}

// Best figures come from the bowler's records; every other key is read as a whole number from the
// batsman's.
std::string PlayerStatsController::PlayerCareerText(std::string_view key, std::string_view playerName) {
  if (StoredAs(key) == Stored::Figures) return FiguresText(BowlerData::GetBestBowlingFigures(key, playerName));
  return ScoreFormat::Whole(BatsmanData::GetKeyValue<int>(key, playerName));
}

// Makes a caption from a key by dropping its first character, whatever it is, and putting a space
// before each capital: "_runsScored" becomes "RunsScored", then " Runs Scored", and loses the
// leading space. Capitals in a row are split as well, so "_bestODI" gives "Best O D I".
std::string PlayerStatsController::RemoveUnderScore(std::string_view key) {
  if (key.empty()) return {};
  std::string rest(key.substr(1));
  if (!rest.empty()) rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
  std::string spaced;
  for (char c : rest) {
    if (std::isupper(static_cast<unsigned char>(c))) spaced += ' ';
    spaced += c;
  }
  const auto first = spaced.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : spaced.substr(first);
}

// Creates one cell with the caption in its first child and the value in its second. Without a
// source or a created object the result is an empty CareerCell, so callers must expect null
// pointers in it.
PlayerStatsController::CareerCell PlayerStatsController::AddCareerCell(const Object* source, Object& parent,
                                                                       std::string_view key, std::string value) {
  Object* cell = source ? runtime().Instantiate(*source, &parent) : nullptr;
  if (!cell) return {};
  // The object carries the raw key as its name, while the caption shows the readable form.
  cell->SetName(std::string(key));
  CareerCell made{cell, TextAt(*cell, 0), TextAt(*cell, 1)};
  ScreenParts::Write(made.key, RemoveUnderScore(key));
  ScreenParts::Write(made.value, std::move(value));
  return made;
}

// Destroys from the end, so the first `keep` children survive in place. The loop relies on Destroy
// lowering childCount at once; a delayed removal would keep it from ending.
void PlayerStatsController::ClearChildren(Object* parent, std::size_t keep) {
  if (!parent) return;
  while (parent->childCount() > keep) runtime().Destroy(*parent->GetChild(parent->childCount() - 1));
}
