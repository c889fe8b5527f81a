// The playing-eleven editor's first half: the team grid and its strengths, the country pick and
// its confirmation, the squad lists of the chosen team and the tabs between them.
#include <algorithm>
#include <cctype>

#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "data/PlayerEntryReferences.h"
#include "data/TeamFlags.h"
#include "data/TeamStrength.h"
#include "data/TopElevenPlayerDataController.h"
#include "economy/AnalyticsController.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "menus/CollisionContollerOfFlags.h"
#include "menus/GameMenuManager.h"
#include "menus/PopUpsManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace {

using Object = platform::SceneObject;

std::string UpperCase(std::string text) {
  // As std::toupper needs a value in the range of unsigned char, each byte is taken as one.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Where an available team list comes from: the first configuration row.
std::vector<std::string>* AvailableTeams() {
  // Null stands for both a missing roster and an empty configuration. Otherwise the pointer leads
  // into the roster's own list, so callers copy it before they reorder anything.
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  auto* row = roster && !roster->gameConfigurations.allConfigurations.empty()
                  ? &roster->gameConfigurations.allConfigurations.front()
                  : nullptr;
  return row ? &row->availableTeams : nullptr;
}

// Child 0 is the template that new rows are cloned from and has to survive. Rows go from the end,
// and the loop relies on Destroy lowering childCount at once.
void RemoveRowsButTemplate(Object* list) {
  if (!list) return;
  while (list->childCount() > 1) list->runtime().Destroy(*list->GetChild(list->childCount() - 1));
}

PlayerEntryReferences* Refs(const Object& row) { return row.GetComponent<PlayerEntryReferences>(); }

// The "(c)" is also what the colouring looks for to recognise the captain; anyone else gets a
// single space.
std::string CaptainText(const PF_Player& player) { return player.isCaptain ? player.DisplayThisName + " (c)" : " "; }

}  // namespace

// The order must match SquadPanels, because ShowSquadList finds a panel's list by taking the same
// index here.
std::vector<Object*> GameMenuManager::SquadLists() const {
  return {List_SquadBatsmen, List_SquadBowlers, List_SquadAllrounders, List_SquadWicketKeepers, List_SquadAllPlayers};
}

std::vector<Object*> GameMenuManager::SquadPanels() const {
  return {Panel_SquadBatsmen, Panel_SquadBowlers, Panel_SquadAllrounders, Panel_SquadWicketKeepers, Panel_SquadAllPlayers};
}

// Gives the display name shown on the row, which is what FillTheSelectedTeam compares, and an
// empty string if the row has no name text.
std::string GameMenuManager::RowName(const Object& row) {
  const PlayerEntryReferences* refs = Refs(row);
  return refs && refs->name ? refs->name->text() : std::string();
}

void GameMenuManager::TeamSelectionPanel(int changestate) {
  changeState = changestate;
  // A copy: the panels sort it, and the roster's own order is what the rest of the game reads.
  if (const std::vector<std::string>* available = AvailableTeams()) {
    std::vector<std::string> teams = *available;
    // Sorts the copy in place, so it has to run before SetUpDefTeamPanel for the flags to come out
    // in the same alphabetical order.
    SetUpTeamPanel(teams);
    SetUpDefTeamPanel(teams);
  }
  // 0 fills the panels but leaves the menu where it is; FillTheSelectedTeam uses that to prepare
  // the editor unseen.
  if (changestate != 0) CurrentMenuState = MenuState::DefaultTeamSelection;
}

// Three to a grid row; the grid's rows are the children of teamsPanel's "Grid".
void GameMenuManager::SetUpTeamPanel(std::vector<std::string>& allTeams) {
  std::sort(allTeams.begin(), allTeams.end());
  for (std::size_t i = 0; i < AllTeamButtons.size(); ++i) {
    TeamSelectionUIData& button = AllTeamButtons[i];
    // Buttons beyond the number of teams are hidden: with 14 teams, the buttons from index 14 on
    // disappear.
    const bool used = i < allTeams.size();
    if (button.Button) {
      ScreenParts::Show(&button.Button->object(), used);
      // The grid row is switched on along with its button, since a button under a hidden parent
      // wouldn't be seen.
      if (used) ScreenParts::Show(button.Button->object().parent(), true);
    }
    if (used) ScreenParts::Write(button.TeamName, allTeams[i]);
  }
}

void GameMenuManager::SetUpDefTeamPanel(const std::vector<std::string>& allTeams) {
  // Stops at the shorter list, so surplus flags keep their old content and surplus teams get no
  // flag.
  for (std::size_t i = 0; i < flagEntries.size() && i < allTeams.size(); ++i) {
    CollisionContollerOfFlags* entry = flagEntries[i];
    ScreenParts::Write(entry->childFlagTxt, allTeams[i]);
    if (entry->childFlagImg) entry->childFlagImg->SetSprite(TeamFlags::Rectangular(allTeams[i]));
  }
}

// Reads each team from the button's own label, so SetUpTeamPanel must have written the labels
// first. The cast drops the fraction: 87.9 is shown as 87.
void GameMenuManager::Def_TeamStrength() {
  for (TeamSelectionUIData& button : AllTeamButtons)
    if (button.TeamName && button.TeamStrength)
      button.TeamStrength->SetText(
          std::to_string(static_cast<int>(TeamStrength::GetTeamCombinedWithFullStrength(button.TeamName->text()))));
}

void GameMenuManager::Def_TeamBtnClick(const Object& button) {
  // The team is identified by the name of the button object, which must equal the Name of its
  // entry; the visible label plays no part.
  temp_SelectedTeam = button.name();
  for (TeamSelectionUIData& entry : AllTeamButtons) {
    const bool picked = entry.Name == temp_SelectedTeam;
    // The picked button is disabled and gets dark ink while the others are released, so the loop
    // also undoes the previous pick.
    if (entry.Button) entry.Button->SetInteractable(!picked);
    const platform::Color ink = picked ? platform::Color::Black() : platform::Color::White();
    if (entry.TeamName) entry.TeamName->SetColor(ink);
    if (entry.TeamStrength) entry.TeamStrength->SetColor(ink);
    if (picked && entry.TeamName) SelectCountry(*entry.TeamName);
  }
  ScreenParts::Show(TeamSelectedDoneGO, true);
}

void GameMenuManager::SelectCountry(platform::ui::Text& text) {
  SelectedCountryText = &text;
  // The highlight is expected as the third child of the label's parent; without it the country is
  // still selected, just not highlighted.
  if (Object* parent = text.object().parent(); parent && parent->GetChild(2)) {
    CountryHighlightorGO = parent->GetChild(2);
    CountryHighlightorGO->SetActive(true);
  }
  SelectCountry(text.text());
}

// Shows the choice on the flags and labels but loads nothing. The squad changes only when the tick
// leads to SelectDefTeam.
void GameMenuManager::SelectCountry(const std::string& name) {
  if (def_TeamButtonPanel) ScreenParts::Show(def_TeamButtonPanel->GetChild(2), true);
  const std::string flag = TeamFlags::Rectangular(name);
  if (selectedFlagImage) selectedFlagImage->SetSprite(flag);
  if (selectedFlagImageOnMainMenu) selectedFlagImageOnMainMenu->SetSprite(flag);
  ScreenParts::Write(SelectedCountryText, name);
  ScreenParts::Write(selectedTeamText, name);
  ScreenParts::Write(selectedTeamTextOnMainMenu, UpperCase(name));
  // Kept apart from SelectedTeamName, so the tick handler can tell a new country from the one
  // already loaded.
  pickedCountry = name;
}

void GameMenuManager::CountrySelectedTickClicked() {
  const std::string picked = pickedCountry;
  if (picked.empty()) return;
  const bool changing = picked != SelectedTeamName;
  // When this returns true the method stops before the cards, kits or squad are touched, and the
  // picked country stays stored for another try.
  if (changing && AskBeforeLosing(PopUpsManager::kCountrySelectedAction, true)) return;
  // Ticking the country already in use just returns to its squad panel, with the eleven as it was.
  if (!changing) {
    ScreenParts::Show(def_TeamButtonPanel, false);
    ScreenParts::Show(def_PlayerPanel, true);
    return;
  }
  // The old country's cards and kit do not follow the player to a new one.
  if (LockerRoomController* locker = LockerRoomController::GetInstance(); locker && changing) {
    locker->ClearEverySkill();
    locker->ResetKits();
  }
  // Must come after the comparison above, because it overwrites SelectedTeamName.
  SelectDefTeam(picked);
  // Called by name half a second later, when the new squad's rows are in place.
  Invoke("BestElevenCaller", 0.5);
  if (AnalyticsController* analytics = AnalyticsController::analyticsController())
    analytics->TeamSelected(picked);
}

void GameMenuManager::SelectDefTeam(const std::string& team) {
  // The same team is loaded again only if its list is missing or nearly empty: a child count of 2
  // means the template and a single row.
  const bool rebuild = team != SelectedTeamName || !List_SquadAllPlayers || List_SquadAllPlayers->childCount() <= 2;
  if (rebuild) {
    ShowCompleteButtons(false);
    SelectedTeamName = team;
    PlayerList squad;
    // Without a roster or team data the squad stays empty, and the lists are then cleared down to
    // their templates.
    PF_BackendData* roster = PF_BackendData::GetSharedInstance();
    if (auto data = roster ? roster->GetTeamData(team) : nullptr)
      for (const auto& player : data->allPlayersList) {
        // A player already in the eleven is put in as the eleven's own object, matched by
        // playerName. SquadFillingInMenu compares pointers, so the roster's object for the same
        // player would look unpicked, and a name given by the user would be missing from the row.
        bool kept = false;
        for (const auto& own : myTopEleven)
          if (own && own->playerName == player->playerName) {
            squad.push_back(own);
            kept = true;
          }
        if (!kept) squad.push_back(player);
      }
    RemoveRowsButTemplate(def_MyTopElevenDataRoot);
    // The squad is used here before the next line moves it away; swapped round, the lists would be
    // filled from a moved-from vector.
    SquadFillingInMenu(squad);
    allPlayerInTeamList = std::move(squad);
    myTopElevenData.clear();
  }
  ScreenParts::Show(def_TeamButtonPanel, false);
  ScreenParts::Show(def_PlayerPanel, true);
  UpdateSquadActiveLists();
}

void GameMenuManager::FillForTheFirstTime() { SelectDefTeam(pickedCountry); }

void GameMenuManager::FillTheSelectedTeam() {
  // Leaves before the flag below is raised. There is no other return further down, so the flag is
  // lowered again on every normal way out.
  if (myTopEleven.empty() || !myTopEleven.front()) return;
  // Up only while the stored eleven is being put back through the same handler that a click on a
  // row uses.
  CheckForTeamConstraints = true;
  TeamSelectionPanel(0);
  SelectedTeamName = myTopEleven.front()->teamName;
  // Only buttons within the number of teams were labelled by TeamSelectionPanel; the labels after
  // that may be out of date.
  const std::size_t teams = AvailableTeams() ? AvailableTeams()->size() : 0;
  for (std::size_t i = 0; i < AllTeamButtons.size() && i < teams; ++i) {
    TeamSelectionUIData& button = AllTeamButtons[i];
    if (!button.TeamName || button.TeamName->text() != SelectedTeamName || !button.Button) continue;
    SelectCountry(*button.TeamName);
    Def_TeamBtnClick(button.Button->object());
    break;
  }
  // The squad is rebuilt for the stored eleven's team whatever was loaded before.
  if (List_SquadAllPlayers) RemoveRowsButTemplate(List_SquadAllPlayers);
  // SelectedTeamName already equals this team, so it is the emptied list, with a child count of 1,
  // that makes SelectDefTeam rebuild.
  SelectDefTeam(SelectedTeamName);
  // Runs over a copy, so the loop stays valid even if OnPlayerSeletedNew changes myTopEleven.
  for (const auto& player : PlayerList(myTopEleven)) {
    if (!player || !List_SquadAllPlayers) continue;
    for (std::size_t i = 1; i < List_SquadAllPlayers->childCount(); ++i) {
      Object& row = *List_SquadAllPlayers->GetChild(i);
      // Rows are matched by the display name, the text that AddSquadRow wrote on them, so a
      // renamed player is found under the new name.
      if (RowName(row) != player->DisplayThisName) continue;
      OnPlayerSeletedNew(row);
      // Stops at the first match, so each stored player is handed over once at most.
      break;
    }
  }
  if (lockerElevenEntries) lockerElevenEntries->SetChildren();
  // Runs after the selections, as these may change which rows are visible, and the stripes and the
  // layout count visible rows only.
  UpdateSquadActiveLists();
  Invoke("UpdateSelectedElevenLists", 0.1);
  CheckForTeamConstraints = false;
}

// Returns null if there is no list, no template or no clone, and callers must check for it. A
// template without some of the parts still gives a row; those parts are just left out.
Object* GameMenuManager::AddSquadRow(Object* list, const PF_Player& player, float strength, const std::string& icon) {
  if (!list || !list->GetChild(0)) return nullptr;
  Object* row = runtime().Instantiate(*list->GetChild(0), list);
  if (!row) return nullptr;
  PlayerEntryReferences* refs = Refs(*row);
  if (refs) {
    ScreenParts::Write(refs->name, player.DisplayThisName);
    ScreenParts::Write(refs->isCaptain, CaptainText(player));
    ScreenParts::Write(refs->Type, std::string(EnumNames<PF_PlayerBattingData::BatsmanType>::Name(player.playerBattingData.batsmanType)));
    ScreenParts::Write(refs->Bowl, UtilityMethods::ReturnBasicBowlerType(player.playerBowlingData.bowlerType));
  }
  if (Object* iconObject = row->Find(kRoleIconPart))
    if (auto* image = iconObject->GetComponent<platform::ui::Image>()) {
      image->SetSprite(icon);
      // An empty icon hides the image, as for a player without any role.
      iconObject->SetActive(!icon.empty());
    }
  // The strength is out of 100 and the slider gets a fraction: 73.6 sets the bar to 0.736, and the
  // text below reads "73%" because the cast drops the fraction.
  if (Object* bar = row->Find(kStrengthBarPart))
    if (auto* slider = bar->GetComponent<platform::ui::Slider>()) slider->SetValueWithoutNotify(strength / 100.0f);
  if (Object* text = row->Find(kStrengthPart))
    ScreenParts::Write(text->GetComponent<platform::ui::Text>(), std::to_string(static_cast<int>(strength)) + "%");
  // Named after playerName, which a renaming leaves alone, so the object's name stays the same
  // when the display name changes.
  row->SetName("Row_" + player.playerName);
  ScreenParts::OnClick(row, [this, row] { OnPlayerSeletedNew(*row); });
  row->SetActive(true);
  return row;
}

void GameMenuManager::SquadFillingInMenu(const PlayerList& squad) {
  for (Object* list : SquadLists()) RemoveRowsButTemplate(list);
  for (const auto& member : squad) {
    if (!member) continue;
    const PF_Player& p = *member;
    const int level = p._playerAttributes.playerLevel;
    const float combined = TeamStrength::PlayerCombineStrength(p, level);
    // Holds up to two rows for a player, one in the list of the role and one in the list of all
    // players, so both can be hidden together. An entry may be null.
    std::vector<Object*> rows;
    // A wicket keeper is kept out of the first three branches, so one who also bats is listed only
    // as a keeper. Pure batsmen and bowlers show the strength of their own skill; the others show
    // the combined one.
    if (p.isBatsman && !p.isBowler && !p.isWicketKeeper)
      rows.push_back(AddSquadRow(List_SquadBatsmen, p, TeamStrength::PlayerBattingStrength(p, level), LogoBatsman));
    else if (p.isBowler && !p.isBatsman && !p.isWicketKeeper)
      rows.push_back(AddSquadRow(List_SquadBowlers, p, TeamStrength::PlayerBowlingStrength(p, level), LogoBowler));
    else if (p.IsAllRounder() && !p.isWicketKeeper)
      rows.push_back(AddSquadRow(List_SquadAllrounders, p, combined, LogoAllRounder));
    else if (p.isWicketKeeper)
      rows.push_back(AddSquadRow(List_SquadWicketKeepers, p, combined, LogoWKeeper));
    // The order decides here too: the keeper is tested first, so a keeper who bats gets the
    // keeper's icon and not the batsman's.
    const std::string icon = p.isWicketKeeper ? LogoWKeeper
                             : p.IsAllRounder() ? LogoAllRounder
                             : p.isBowler     ? LogoBowler
                             : p.isBatsman    ? LogoBatsman
                                              : std::string();
    // Added whatever the role, so a player who fits none of the branches still appears in this
    // list.
    rows.push_back(AddSquadRow(List_SquadAllPlayers, p, combined, icon));
    // Compares pointers, not names, which is why SelectDefTeam puts the eleven's own objects into
    // the squad.
    const bool inEleven = std::find(myTopEleven.begin(), myTopEleven.end(), member) != myTopEleven.end();
    // Rows of picked players are hidden and not removed, so they can come back by being switched
    // on.
    for (Object* row : rows)
      if (row && inEleven) row->SetActive(false);
  }
}

void GameMenuManager::ShowSquadList(Object* panel, platform::ui::Button* tab) {
  const std::vector<Object*> panels = SquadPanels();
  const auto at = std::find(panels.begin(), panels.end(), panel);
  // The panel's index picks its list: the all-rounders' panel is at 2, and so is their list. An
  // unknown or null panel leaves the active list as it was.
  if (panel && at != panels.end()) parentOfListOfActiveChilds = SquadLists()[static_cast<std::size_t>(at - panels.begin())];
  // The old tab is released before the new one is disabled. If both are the same button it ends up
  // disabled, as it should while its list is open.
  if (SelectedButton_TS) SelectedButton_TS->SetInteractable(true);
  for (Object* other : panels) ScreenParts::Show(other, other == panel);
  // 1 is the top of the scroll range, so a list opens at its first row.
  if (panel)
    if (auto* view = panel->GetComponent<platform::ui::ScrollView>()) view->SetVerticalNormalizedPosition(1);
  SelectedButton_TS = tab;
  if (tab) tab->SetInteractable(false);
  // Needs the new parentOfListOfActiveChilds, so it comes last.
  UpdateSquadActiveLists();
}

void GameMenuManager::ShowSquadBatsman(platform::ui::Button* tab) { ShowSquadList(Panel_SquadBatsmen, tab); }
void GameMenuManager::ShowSquadBowlers(platform::ui::Button* tab) { ShowSquadList(Panel_SquadBowlers, tab); }
void GameMenuManager::ShowSquadAllrounders(platform::ui::Button* tab) { ShowSquadList(Panel_SquadAllrounders, tab); }
void GameMenuManager::ShowSquadWicketKeepers(platform::ui::Button* tab) { ShowSquadList(Panel_SquadWicketKeepers, tab); }
void GameMenuManager::ShowSquadAllPlayers(platform::ui::Button* tab) {
  ShowSquadList(Panel_SquadAllPlayers, tab);
  Invoke("UpdateSelectedElevenLists", 0.01);
}

// Gathers the visible rows of the open list, skipping the template at 0. Counting only visible
// rows keeps the stripes alternating when picked players are hidden in between.
void GameMenuManager::UpdateSquadActiveLists() {
  listOfActiveChilds.clear();
  if (parentOfListOfActiveChilds)
    for (std::size_t i = 1; i < parentOfListOfActiveChilds->childCount(); ++i)
      if (Object* row = parentOfListOfActiveChilds->GetChild(i); row->activeSelf()) listOfActiveChilds.push_back(row);
  UpdateActiveSquadChildsOutlook(listOfActiveChilds);
  // Lays out all five lists, not just the open one, since hiding a player can leave a gap in two
  // of them.
  LayOutSquadRows();
}

// Two rows to a line: a squad of eighteen fits its panel without scrolling.
void GameMenuManager::LayOutInTwoColumns(Object* list) {
  constexpr float kRowWidth = 304, kRowHeight = 40, kColumnGap = 8, kRowGap = 2;
  if (!list) return;
  // Counts the rows placed so far. Using it instead of i lets later rows move up into the places
  // of hidden ones.
  int shown = 0;
  for (std::size_t i = 1; i < list->childCount(); ++i) {
    Object& row = *list->GetChild(i);
    PlayerEntryReferences* refs = Refs(row);
    if (!row.activeSelf() || !refs || !refs->parentImage) continue;
    platform::ui::Image& box = *refs->parentImage;
    // Anchors and pivot all sit at the top left corner, so positions are measured from there and y
    // becomes negative going down.
    box.SetAnchorMin({0.0f, 1.0f});
    box.SetAnchorMax({0.0f, 1.0f});
    box.SetPivot({0.0f, 1.0f});
    box.SetSize({kRowWidth, kRowHeight});
    box.SetAnchoredPosition({static_cast<float>(shown % 2) * (kRowWidth + kColumnGap),
                             -static_cast<float>(shown / 2) * (kRowHeight + kRowGap)});
    ++shown;
  }
}

void GameMenuManager::LayOutSquadRows() {
  for (Object* list : SquadLists()) LayOutInTwoColumns(list);
}

void GameMenuManager::BackToAllTeams() {
  ScreenParts::Show(def_TeamButtonPanel, true);
  ScreenParts::Show(def_PlayerPanel, false);
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) {
    locker->HideBat();
    locker->PlayFancyAnimation();
  }
}

void GameMenuManager::BackToMenuFromPlayerSelectionScreen() {
  // Coming from the quick match, its panel is simply shown again and CurrentMenuState is left
  // alone. Clearing PreviousState makes the next back lead to the main menu.
  if (PreviousState == MenuState::OnQuickMatchScreen) {
    ScreenParts::Show(QuickMatch_OflinePanel, true);
    PreviousState = MenuState::None;
    return;
  }
  CurrentMenuState = MenuState::OnMainMenuScreen;
}

void GameMenuManager::MultiPlayerSeleted() { CurrentMenuState = MenuState::OnQuickMultiPlayerScreen; }

// Searches by playerName, so renaming doesn't matter. An unknown name gives 0, the same as the
// first player.
int GameMenuManager::GetPlayerIndexByName(std::string_view name) const {
  for (std::size_t i = 0; i < myTopEleven.size(); ++i)
    if (myTopEleven[i] && myTopEleven[i]->playerName == name) return static_cast<int>(i);
  return 0;
}

// The home screen's team button: the editor on the squad panel, the country pick behind it.
void GameMenuManager::OpenDefaultTeamSelection() {
  // A state left from an earlier visit would send the back button to the quick match panel.
  PreviousState = MenuState::None;
  CurrentMenuState = MenuState::DefaultTeamSelection;
  // More than the template in the list means a squad has been loaded; otherwise the country pick
  // is shown first.
  const bool loaded = List_SquadAllPlayers && List_SquadAllPlayers->childCount() > 1;
  ScreenParts::Show(def_TeamButtonPanel, !loaded);
  ScreenParts::Show(def_PlayerPanel, loaded);
  OnMenuStateChanged();
}
