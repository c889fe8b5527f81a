// The playing-eleven editor's second half: moving players in and out of the eleven, the role
// counts and the rules of a finished eleven, the default eleven, clearing, and confirming with
// the stored eleven.
#include <algorithm>

#include "backend/ProcessDeepLinkMngr.h"
#include "backend/QBWPFBackend.h"
#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "data/PlayerEntryReferences.h"
#include "data/SavedEleven.h"
#include "data/TeamStrength.h"
#include "data/TopElevenPlayerDataController.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "menus/MainMenuAudioController.h"
#include "menus/MenuModesController.h"
#include "menus/OwnedTeams.h"
#include "menus/PopUpsManager.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

namespace {

using Object = platform::SceneObject;

// Saved match files count only while a stored eleven exists as well. One file in any of the three
// modes is then enough.
bool AnySavedMatch() {
  if (!platform::SecurePrefs::HasKey(PF_Constants::TOP_ELEVEN_DATA)) return false;
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch})
    if (platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(mode))) return true;
  return false;
}

void Sound(void (MainMenuAudioController::*play)()) {
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) (audio->*play)();
}

std::string RoleText(const PF_Player& player) {
  return std::string(EnumNames<PF_PlayerBattingData::BatsmanType>::Name(player.playerBattingData.batsmanType));
}

}  // namespace

// Pass 1 when a player joins and -1 when one leaves. One player can count in several roles: a
// batting wicket keeper who is captain adds to three role counts but only once to countPlayers.
void GameMenuManager::CountRoles(const PF_Player& player, int by) {
  if (player.isBatsman) countBatsmen += by;
  if (player.isBowler) countBowler += by;
  if (player.isWicketKeeper) countWicketKeeper += by;
  if (player.isCaptain) countCaptain += by;
  countPlayers += by;
}

// Display names may repeat in the squad. For the names A, B, A the search for A gives the third
// player when last is true and the first when it is false. Null means that nobody shows the name.
std::shared_ptr<PF_Player> GameMenuManager::SquadMemberNamed(std::string_view name, bool last) const {
  std::shared_ptr<PF_Player> found;
  for (const auto& player : allPlayerInTeamList)
    if (player && player->DisplayThisName == name) {
      found = player;
      if (!last) break;
    }
  return found;
}

void GameMenuManager::ShowCompleteButtons(bool shown) {
  ScreenParts::Show(bestElevenSelectedBtn, shown);
  ScreenParts::Show(EditTeamBtn, shown);
  ScreenParts::Show(upgradeTeamBtn, shown);
}

bool GameMenuManager::AnyPlayerHoldsSkill() const {
  // A slot number of zero or more means that the player holds a locker room card. The same number
  // is the card's index in the locker's skills.
  return std::any_of(myTopEleven.begin(), myTopEleven.end(),
                     [](const auto& p) { return p && p->_playerAttributes.slotNumber >= 0; });
}

// True means that a dialog is now open and the caller must stop. False means that there is nothing
// to lose, or no pop-up manager to ask with. The action's name is kept in saveAction, except that
// rememberAction set to false empties it when both a saved match and a customised player are at
// stake.
bool GameMenuManager::AskBeforeLosing(const char* action, bool rememberAction) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (!popUps) return false;
  const bool saved = AnySavedMatch();
  if (!saved && !CustomizedPlayerInTeam) return false;
  saveAction = action;
  if (saved && CustomizedPlayerInTeam) {
    if (!rememberAction) saveAction.clear();
    popUps->OpenCustomPlayerLostAndSavedGamesLostPopupMenu();
    // Clearing the flag here means that the same customised player is not asked about again when
    // the action is repeated.
    CustomizedPlayerInTeam = false;
  } else if (CustomizedPlayerInTeam) {
    popUps->OpenCustomPlayerLostPopupMenu();
    CustomizedPlayerInTeam = false;
  } else {
    popUps->OpenSavedGamesLostPopupMenu();
  }
  return true;
}

void GameMenuManager::ContinueWith(Object* dialog, std::function<void()> action) {
  Object* yes = dialog ? dialog->Find("YesButton") : nullptr;
  auto* button = yes ? yes->GetComponent<platform::ui::Button>() : nullptr;
  if (!button) return;
  // The dialogs are reused for different actions. Without removing the old listeners, one press
  // would also run the actions wired by earlier openings.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
  Clicking(*button);
}

void GameMenuManager::OnPlayerSeletedNew(Object& row) {
  // More than ten entries means that all eleven places are taken, so the row is refused before any
  // count or list changes.
  if (myTopElevenData.size() > 10) {
    if (PopUpsManager* popUps = PopUpsManager::Instance())
      popUps->OpenErrorPop("SORRY!", "Your team is complete,\n Please deselect a player from your team to select this player.");
    return;
  }
  const std::string name = RowName(row);
  const auto counted = SquadMemberNamed(name, true);
  const auto added = SquadMemberNamed(name, false);
  // Both lookups must succeed before anything is changed, so a name unknown to the squad leaves
  // the counts and lists as they were.
  if (!counted || !added) return;
  CountRoles(*counted, 1);
  AddPlayerToTopElevenListNew(added);
  // The squad row is hidden and not destroyed, because Deselect looks for the inactive row by name
  // to bring it back.
  row.SetActive(false);
  TopElevenValuesSetter();
  Sound(&MainMenuAudioController::BestElevenTeamSound);
  UpdateSquadActiveLists();
  UpdateSelectedElevenLists();
}

Object* GameMenuManager::AddElevenRow(const PF_Player& player) {
  Object* root = def_MyTopElevenDataRoot;
  // Child 0 of the root is the template that each row is copied from. It has to survive every
  // clearing, which is why the loops over rows start at 1.
  if (!root || !root->GetChild(0)) return nullptr;
  Object* row = runtime().Instantiate(*root->GetChild(0), root);
  if (!row) return nullptr;
  FillElevenEntry(*row, player);
  row->SetName("Row_" + player.playerName);
  // The handler keeps a pointer to its own row, so pressing a player in the eleven list takes that
  // same entry out again.
  ScreenParts::OnClick(row, [this, row] { OnPlayerDeSeletedNew(*row); });
  row->SetActive(true);
  return row;
}

void GameMenuManager::FillElevenEntry(Object& entry, const PF_Player& player) const {
  std::string role, icon;
  // The order of the tests decides the icon. An all-rounder wins over everything else, and a
  // keeper who also bats falls through to the keeper's icon. A pure bowler shows a bowling type,
  // the others a batting type.
  if (player.IsAllRounder()) role = RoleText(player), icon = LogoAllRounder;
  else if (player.isBatsman && !player.isWicketKeeper) role = RoleText(player), icon = LogoBatsman;
  else if (player.isWicketKeeper) role = RoleText(player), icon = LogoWKeeper;
  else if (player.isBowler)
    role = std::string(EnumNames<PF_PlayerBowlingData::BowlerType>::Name(player.playerBowlingData.bowlerType)), icon = LogoBowler;
  if (PlayerEntryReferences* refs = entry.GetComponent<PlayerEntryReferences>()) {
    ScreenParts::Write(refs->name, player.DisplayThisName);
    ScreenParts::Write(refs->isCaptain, player.isCaptain ? player.DisplayThisName + " (c)" : " ");
    ScreenParts::Write(refs->Type, role);
  }
  if (Object* iconObject = entry.Find(kRoleIconPart)) {
    if (auto* image = iconObject->GetComponent<platform::ui::Image>()) image->SetSprite(icon);
    // A player who fits no role has an empty icon name, and the icon object is hidden for them.
    iconObject->SetActive(!icon.empty());
  }
}

// A player already in the eleven (as a restored eleven re-selected is) is not listed twice.
void GameMenuManager::AddPlayerToTopElevenListNew(const std::shared_ptr<PF_Player>& player) {
  if (!player) return;
  // myTopElevenData follows the rows on screen, while myTopEleven is the list that gets stored.
  // For a restored player already in myTopEleven only the first list grows; for a new one both do,
  // as long as there is room.
  myTopElevenData.push_back(player);
  if (myTopEleven.size() <= 10 && std::find(myTopEleven.begin(), myTopEleven.end(), player) == myTopEleven.end())
    myTopEleven.push_back(player);
  for (Object* list : SquadLists()) EntryToggleActivation(list, *player, false);
  AddElevenRow(*player);
  // The buttons appear at the moment the eleventh entry arrives. Deselect hides them again when
  // the number is no longer eleven.
  if (myTopElevenData.size() == kElevenSize) ShowCompleteButtons(true);
}

// There are three ways through. A saved match or customised player parks the row and asks first, a
// player with a card needs a second confirmation, and anyone else leaves at once.
void GameMenuManager::OnPlayerDeSeletedNew(Object& row) {
  const bool saved = AnySavedMatch();
  if (saved || CustomizedPlayerInTeam) {
    tempDeselectedRowGO = &row;
    // With a saved match and a customised player together, the last argument is false, so
    // saveAction ends up empty. The parked row is then what remembers the request.
    AskBeforeLosing("OnPlayerDeSeletedNew", !saved);
  } else {
    const std::string name = RowName(row);
    std::shared_ptr<PF_Player> holder;
    for (const auto& player : myTopEleven)
      if (player && player->DisplayThisName == name && player->_playerAttributes.slotNumber >= 0) holder = player;
    PopUpsManager* popUps = PopUpsManager::Instance();
    if (holder && popUps) {
      // The row may be gone by the time the user agrees (the eleven reset meanwhile).
      ContinueWith(popUps->playerChangingConfirmationPanel, [this, row = &row, holder] {
        // The captured pointer is only compared with the current children, and it is used as a row
        // only after one of them matches. The template at index 0 is left out of the search.
        for (std::size_t i = 1; def_MyTopElevenDataRoot && i < def_MyTopElevenDataRoot->childCount(); ++i)
          if (def_MyTopElevenDataRoot->GetChild(i) == row) return Deselect(*row, holder);
      });
      popUps->OpenPlayerChangingConfirmationPanel();
    } else {
      Deselect(row, nullptr);
    }
    UpdateSquadActiveLists();
    Invoke("UpdateSelectedElevenLists", 0.01);
    if (const auto member = SquadMemberNamed(name, true)) CountRoles(*member, -1);
  }
  Sound(&MainMenuAudioController::BtnClick);
}

// The row waiting behind the lost-data dialogs, once the user agreed.
void GameMenuManager::DeselectWaitingRow() {
  // The parked row is taken out before the retry, so one agreement acts on it once. If the retry
  // has to ask again, it parks the row anew.
  Object* row = std::exchange(tempDeselectedRowGO, nullptr);
  if (row && !row->IsDestroyed()) OnPlayerDeSeletedNew(*row);
}

// The player is passed only when a card holder was confirmed. The card is then cleared and the
// dialog closed; with null both steps are skipped.
void GameMenuManager::Deselect(Object& row, const std::shared_ptr<PF_Player>& player) {
  // The name is copied first, because the row is destroyed before this method ends and the
  // searches below depend on the name.
  const std::string name = RowName(row);
  for (Object* list : SquadLists()) {
    if (!list) continue;
    // Each squad list gets back at most one hidden row of this name. A player can be listed in
    // more than one of them, so the search goes on to the next list.
    for (std::size_t i = 1; i < list->childCount(); ++i)
      if (Object* entry = list->GetChild(i); !entry->activeSelf() && RowName(*entry) == name) {
        entry->SetActive(true);
        break;
      }
  }
  auto byName = [&name](const auto& p) { return p && p->DisplayThisName == name; };
  // The lists are searched separately because the same player may stand at different positions in
  // them, or be in only one.
  if (auto it = std::find_if(myTopElevenData.begin(), myTopElevenData.end(), byName); it != myTopElevenData.end())
    myTopElevenData.erase(it);
  if (auto it = std::find_if(myTopEleven.begin(), myTopEleven.end(), byName); it != myTopEleven.end()) myTopEleven.erase(it);
  // A parked pointer to this row is dropped before the row goes, so DeselectWaitingRow cannot pick
  // it up later.
  if (tempDeselectedRowGO == &row) tempDeselectedRowGO = nullptr;
  runtime().Destroy(row);
  if (player) {
    if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->ClearThisPlayerSkill(*player);
    if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
  }
  if (myTopElevenData.size() != kElevenSize) ShowCompleteButtons(false);
  TopElevenValuesSetter();
}

// Checks the role rules, stores the eleven, leaves the editor for the screen it was opened from,
// and then refreshes the cards, the backend and the network copy.
void GameMenuManager::Def_TeamSelectionDone() {
  const ElevenCounts counts{countBowler, countBatsmen, countWicketKeeper, countCaptain};
  // The rules look at the running counters and not at the list, so every change to the eleven must
  // also go through CountRoles. With 5 bowlers, 5 batsmen, a keeper and no captain the user sees
  // the captain message and nothing is stored.
  if (const char* broken = BrokenTeamRule(counts)) {
    if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->OpenErrorPop("SORRY!", broken);
    return;
  }
  allowToEditTeam = true;
  SavedEleven::Store(myTopEleven);
  if (!myTopElevenData.empty() && myTopElevenData.front()) SelectedTeamName = myTopElevenData.front()->teamName;
  OwnedTeams::MarkOwned(SelectedTeamName);
  // PreviousState is used up here. Left in place, it would send a later confirmation back to this
  // screen as well.
  if (PreviousState == MenuState::OnQuickMatchScreen) {
    ScreenParts::Show(QuickMatch_OflinePanel, true);
    PreviousState = MenuState::None;
  } else if (PreviousState == MenuState::TestMatchScreen) {
    ScreenParts::Show(TestMatchPanel, true);
    ScreenParts::Show(defalutTeamSelectionScreen, false);
    CurrentMenuState = MenuState::OnMainMenuScreen;
    PreviousState = MenuState::None;
  } else if (defalutTeamSelectionScreen && defalutTeamSelectionScreen->activeInHierarchy()) {
    CurrentMenuState = MenuState::OnMainMenuScreen;
  }
  // The order matters. The cards go back onto the players first, the indexes are then written from
  // the players' slot numbers, and only after that does FinishConfirmation hand the eleven to the
  // network controller.
  AttahchSkillsToPlayer();
  SetPlayerIndexesToSkill();
  FinishConfirmation();
  AddPlayersInCustomizationScreen();
  ScreenParts::Show(EditTeamBtn, true);
  // A first-time user's link waited for this eleven: the team choice gives way to the challenge.
  if (const ProcessDeepLinkMngr* link = ProcessDeepLinkMngr::Instance(); link && link->autoLink) {
    // Going back to the main menu comes first, since the challenge panel opens over the home
    // screen and would otherwise be followed by the menu.
    BackToMainMenu();
    PlayGameWithFriendLink();
  }
}

// The cards the locker room holds for players of the eleven go back onto them.
void GameMenuManager::AttahchSkillsToPlayer() {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker) return;
  // The shorter list sets the limit: eleven players and eight cards visit cards 0 to 7. A negative
  // selectedPlayerIndex marks a card that nobody holds.
  const std::size_t cards = std::min(myTopEleven.size(), locker->skills.size());
  for (std::size_t i = 0; i < cards; ++i)
    if (locker->skills[i].selectedPlayerIndex >= 0) locker->GetSkillDataFromGameMenuManager(static_cast<int>(i));
}

// Each card knows where its holder stands in the eleven.
void GameMenuManager::SetPlayerIndexesToSkill() {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker) return;
  for (std::size_t i = 0; i < myTopEleven.size(); ++i) {
    // A missing player counts as holding no card. The player at index 3 with slot 5 sets
    // selectedPlayerIndex of card 5 to 3, and slots outside the locker's list are ignored.
    const int slot = myTopEleven[i] ? myTopEleven[i]->_playerAttributes.slotNumber : -1;
    if (slot >= 0 && static_cast<std::size_t>(slot) < locker->skills.size())
      locker->skills[static_cast<std::size_t>(slot)].selectedPlayerIndex = static_cast<int>(i);
  }
}

// What both confirmations share once the eleven is stored: the backend's record of the team's
// matches for the current mode, and the network controller's copy of the eleven.
void GameMenuManager::FinishConfirmation() {
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance()) backend->GetTeamMatch(MenuModesController::matchMode);
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->FillTeamData(myTopEleven);
}

// Confirms without the role rules, the card steps and the screen changes of Def_TeamSelectionDone.
void GameMenuManager::Def_TeamSelectionAndUpgradeDone() {
  SavedEleven::Store(myTopEleven);
  if (!myTopElevenData.empty() && myTopElevenData.front()) SelectedTeamName = myTopElevenData.front()->teamName;
  OwnedTeams::MarkOwned(SelectedTeamName);
  myTopEleven = myTopElevenData;
  FinishConfirmation();
}

void GameMenuManager::BestElevenButtonClick() {
  // The questions come one at a time. While the lost-data dialog is open this call ends, and the
  // one about cards is reached only on a call with nothing left to ask here.
  if (AskBeforeLosing("BestElevenButtonClick", true)) return;
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (!isBriskVersion && AnyPlayerHoldsSkill() && popUps) {
    ContinueWith(popUps->resetBest11ConfirmationPanel, [this] { SetBestEleven(); });
    popUps->OpenResetBest11ConfirmationPanel();
    return;
  }
  SetBestEleven();
}

// Unlike the button's handler, this one does not ask about lost data. With cards held it asks only
// while the team-changing dialog is showing, and otherwise leaves the eleven as it is.
void GameMenuManager::BestElevenCaller() {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (isBriskVersion || !AnyPlayerHoldsSkill() || !popUps) {
    SetBestEleven();
    return;
  }
  if (popUps->teamChangingConfirmationPanel && popUps->teamChangingConfirmationPanel->activeSelf()) {
    ContinueWith(popUps->resetBest11ConfirmationPanel, [this] { SetBestEleven(); });
    popUps->OpenResetBest11ConfirmationPanel();
  }
}

// Rebuilds everything from zero: counters, both lists, squad rows and eleven rows are reset before
// the first player is added, so nothing of the previous eleven is counted twice.
void GameMenuManager::SetBestEleven() {
  countBatsmen = countBowler = countWicketKeeper = countCaptain = countPlayers = countAllRounder = 0;
  myTopElevenData.clear();
  myTopEleven.clear();
  for (Object* list : SquadLists())
    if (list)
      for (std::size_t i = 1; i < list->childCount(); ++i) list->GetChild(i)->SetActive(true);
  // Rows are removed from the end until only the template is left. The loop relies on Destroy
  // lowering childCount at once.
  if (def_MyTopElevenDataRoot)
    while (def_MyTopElevenDataRoot->childCount() > 1)
      runtime().Destroy(*def_MyTopElevenDataRoot->GetChild(def_MyTopElevenDataRoot->childCount() - 1));
  for (const auto& player : BestElevenByBattingOrder(allPlayerInTeamList)) {
    CountRoles(*player, 1);
    AddElevenRow(*player);
    for (Object* list : SquadLists()) EntryToggleActivation(list, *player, false);
    if (myTopElevenData.size() <= 10) {
      myTopElevenData.push_back(player);
      myTopEleven.push_back(player);
    }
  }
  // The default eleven can be short when batting orders are missing or repeated. With nine places
  // filled, nine rows appear and the buttons stay hidden.
  ShowCompleteButtons(myTopElevenData.size() == kElevenSize);
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
  if (lockerElevenEntries) lockerElevenEntries->SetChildren();
  TopElevenValuesSetter();
  Sound(&MainMenuAudioController::BestElevenTeamSound);
  UpdateSquadActiveLists();
  Invoke("UpdateSelectedElevenLists", 0.01);
}

void GameMenuManager::ClearSelectedTeam() {
  // As with the default eleven, lost data is asked about first and held cards second. The reset
  // itself waits for the user's yes.
  if (AskBeforeLosing("ClearSelectedTeam", true)) return;
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (AnyPlayerHoldsSkill() && popUps) {
    ContinueWith(popUps->resetBest11ConfirmationPanel, [this] { ResetSelectedTeam(); });
    popUps->OpenResetBest11ConfirmationPanel();
  } else {
    ResetSelectedTeam();
  }
  Invoke("UpdateSquadActiveLists", 0.01);
}

void GameMenuManager::ResetSelectedTeam() {
  myTopElevenData.clear();
  myTopEleven.clear();
  countBatsmen = countBowler = countWicketKeeper = countCaptain = countPlayers = countAllRounder = 0;
  if (def_MyTopElevenDataRoot)
    while (def_MyTopElevenDataRoot->childCount() > 1)
      runtime().Destroy(*def_MyTopElevenDataRoot->GetChild(def_MyTopElevenDataRoot->childCount() - 1));
  for (Object* list : SquadLists())
    if (list)
      for (std::size_t i = 1; i < list->childCount(); ++i) list->GetChild(i)->SetActive(true);
  ShowCompleteButtons(false);
  // An empty eleven has no card holders, so all cards are cleared together here, where Deselect
  // clears only the leaving player's.
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->ClearEverySkill();
  TopElevenValuesSetter();
  Sound(&MainMenuAudioController::ResetBestElevenTeamSound);
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
}

void GameMenuManager::TopElevenValuesSetter() {
  ScreenParts::Write(playerCounterTxt, "Playing " + std::to_string(myTopEleven.size()) + "/11");
  const float strength = TeamStrength::teamCombinedStrength(myTopEleven);
  // The text drops the fraction while the slider keeps it: a strength of 73.6 shows 73% and sets
  // the slider to 0.736. The slider is set without raising its change event.
  ScreenParts::Write(playerListStrengthPercentageTxt, std::to_string(static_cast<int>(strength)) + "%");
  if (playerListStrengthPercentageSlider) playerListStrengthPercentageSlider->SetValueWithoutNotify(strength / 100.0f);
  ScreenParts::Write(roleCountsTxt, "BAT " + std::to_string(countBatsmen) + "   BOWL " + std::to_string(countBowler) +
                                        "   WK " + std::to_string(countWicketKeeper) + "   C " + std::to_string(countCaptain));
}

// Other methods also start this one by its name as text through Invoke, so a rename has to reach
// those strings too. The list holds plain row pointers and must be rebuilt after rows are added or
// destroyed.
void GameMenuManager::UpdateSelectedElevenLists() {
  listOfSelectedElevenChilds.clear();
  if (parentOfSelectedEleven)
    for (std::size_t i = 1; i < parentOfSelectedEleven->childCount(); ++i)
      if (Object* row = parentOfSelectedEleven->GetChild(i); row->activeSelf()) listOfSelectedElevenChilds.push_back(row);
  UpdateSelectedElevenOutLook();
}

void GameMenuManager::EntryToggleActivation(Object* list, const PF_Player& player, bool value) {
  if (!list) return;
  // Only the first row whose state really differs is switched. With two rows of the same name, two
  // calls therefore hide both, one after the other.
  for (std::size_t i = 1; i < list->childCount(); ++i)
    if (Object* row = list->GetChild(i); row->activeSelf() != value && RowName(*row) == player.DisplayThisName) {
      row->SetActive(value);
      return;
    }
}

// Stores a team's players directly, without touching the editor's lists, rows or counters.
void GameMenuManager::SaveTeamChoice(const PF_Team& team) {
  OwnedTeams::MarkOwned(team.teamName);
  SavedEleven::Store(team.GetPlayersList(kElevenSize));
}

bool GameMenuManager::ConfirmDefaultTeam(const std::string& teamName) {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  // An unknown team is refused before anything changes, so on false the current screen and eleven
  // are untouched.
  if (!roster || !roster->GetTeamData(teamName)) return false;
  CurrentMenuState = MenuState::DefaultTeamSelection;
  OnMenuStateChanged();
  // SetBestEleven picks from the squad list and fills the counters that Def_TeamSelectionDone
  // checks, so these calls must stay in this order.
  SelectDefTeam(teamName);
  SetBestEleven();
  Def_TeamSelectionDone();
  BackToMainMenu();
  return true;
}
