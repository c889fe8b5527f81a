// The main menu's online modes: the quick online match, the challenge and the VR match screens,
// the entry from a received challenge link, the covers over the online buttons while the service
// is not reached, and the older direct room entry.
#include "backend/ProcessDeepLinkMngr.h"
#include "data/PF_Constants.h"
#include "data/PF_Team.h"
#include "data/PF_BackendData.h"
#include "data/SavedEleven.h"
#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/PopUpsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

namespace {

// The state is set before the panels are swapped, so it already names the new screen when the
// panel appears. Every online panel opens through here, so the home screen is hidden each time one
// shows.
void OpenOver(GameMenuManager& menu, platform::SceneObject* panel, GameMenuManager::MenuState state) {
  menu.CurrentMenuState = state;
  ScreenParts::Show(menu.homeScreen, false);
  ScreenParts::Show(panel, true);
}

}  // namespace

// The balance is only compared here, and nothing is taken from the wallet. A balance equal to the
// fee is enough. A missing wallet counts as too few balls, so the panel stays closed in that case
// too.
void GameMenuManager::QuickMultiplayerMatch() {
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  if (!wallet || wallet->myWallet.GetBalls() < QuickMultiplayerMatchFee) {
    if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->OpenNotEnoughBallToQuickMultiplayerPopUp();
    return;
  }
  OpenOver(*this, QuickMatch_MultiplayerPanel, MenuState::OnQuickMatchScreen);
}

// The three online panels share one state, so CurrentMenuState alone cannot tell which of them is
// open. HideMultiplayerPanels therefore asks the panels themselves.
void GameMenuManager::ChallangeMultiplayerMatch() {
  OpenOver(*this, ChallengeMatch_MultiplayerPanel, MenuState::OnQuickMatchScreen);
}

void GameMenuManager::VRMultiplayerMatch() { OpenOver(*this, VRMatch_MultiplayerPanel, MenuState::OnQuickMatchScreen); }

void GameMenuManager::HideMultiplayerPanels() {
  const auto showing = [](const platform::SceneObject* panel) { return panel && panel->activeInHierarchy(); };
  // Without this return a call made while some other screen is up would still run BackToMainMenu
  // and throw the user out of that screen.
  if (!showing(QuickMatch_MultiplayerPanel) && !showing(ChallengeMatch_MultiplayerPanel) && !showing(VRMatch_MultiplayerPanel))
    return;
  for (platform::SceneObject* panel : {QuickMatch_MultiplayerPanel, ChallengeMatch_MultiplayerPanel, VRMatch_MultiplayerPanel})
    ScreenParts::Show(panel, false);
  BackToMainMenu();
}

// This can run twice for one link: with an empty eleven it only logs, and Def_TeamSelectionDone
// calls it again once an eleven is stored.
void GameMenuManager::PlayGameWithFriendLink() {
  if (const ProcessDeepLinkMngr* link = ProcessDeepLinkMngr::Instance()) {
    platform::Log::Message("deep link: auto link {}, match {}, mode {}", link->autoLink, link->matchID, link->matchMode);
    // Without an eleven the redirect asks for a team first; the link waits until it is chosen.
    if (link->autoLink && myTopEleven.empty()) {
      platform::Log::Message("deep link: the challenge waits for a team");
    } else if (link->autoLink) {
      ScreenParts::Show(deepLinkAutoConnectPanel, true);
      ChallangeMultiplayerMatch();
    }
  }
  // The connection is attempted whatever happened to the link, so it is also under way while the
  // user still picks a team.
  if (PF_NetworkController::Instance() && !PF_NetworkController::IsConnected()) PF_NetworkController::Connect();
}

namespace {

// The cover shown over its button, which takes no press while it shows.
void Cover(const std::vector<platform::SceneObject*>& covers, bool covered) {
  for (platform::SceneObject* cover : covers) {
    ScreenParts::Show(cover, covered);
    // The button is looked up on the cover's parent, so a cover has to be a direct child of the
    // button it blocks.
    platform::SceneObject* button = cover ? cover->parent() : nullptr;
    if (auto* press = button ? button->GetComponent<platform::ui::Button>() : nullptr) press->SetInteractable(!covered);
  }
}

}  // namespace

void GameMenuManager::DisableAllMultiplayerButtons() { Cover(allMultiplayerButtons, true); }

void GameMenuManager::EnableAllMultiplayerButtons() { Cover(allMultiplayerButtons, false); }

// ---- The older room entry ----

void GameMenuManager::CreateMatch() {
  SelectTeam();
  ScreenParts::Show(createRoomButton, true);
  ScreenParts::Show(JoinRandomButton, false);
}

void GameMenuManager::JoinMatch() {
  SelectTeam();
  ScreenParts::Show(createRoomButton, false);
  ScreenParts::Show(JoinRandomButton, true);
}

void GameMenuManager::EnableCreateRoomButton() {
  ScreenParts::Show(createMatchButton, true);
  ScreenParts::Show(joinMatchbutton, true);
}

// An empty name keeps the current eleven, and so does a team that yields no players. In each case
// the eleven is stored again, and whether it is empty decides the next screen.
void GameMenuManager::SelectTeam(const std::string& team) {
  if (!team.empty()) {
    PlayerList slots = MatchHandOver::DefaultSlots(team);
    // Empty slots are removed before the test below. Eleven null slots would otherwise look like a
    // full team and replace the current eleven.
    std::erase(slots, nullptr);
    if (!slots.empty()) myTopEleven = slots;
    else platform::Log::Warning("room entry: team \"{}\" cannot be read; the current eleven stays", team);
  }
  SavedEleven::Store(myTopEleven);
  CurrentMenuState = myTopEleven.empty() ? MenuState::OnTeamSelectionScreen : MenuState::OnPlayerSelectionScreen;
  OnMenuStateChanged();
}

// The whole eleven travels as one encoded player property. Null entries are skipped, so the record
// can hold fewer players than the list has places.
void GameMenuManager::PublishTopEleven() {
  std::vector<SingleplayerName> records;
  for (const auto& player : myTopEleven)
    if (player) records.push_back(SavedEleven::RecordOf(*player));
  PF_NetworkController::SetPlayerCustomProperties({{std::string(PF_Constants::CP_TOP_ELEVEN), SavedEleven::Encode(records)}});
}

void GameMenuManager::CreateRoom() { PublishTopEleven(); }
void GameMenuManager::JoinRoom() { PublishTopEleven(); }
void GameMenuManager::JoinOrCreateRoom() { PublishTopEleven(); }

void GameMenuManager::OnRoomCreated() {
  // The state must change before OnMenuStateChanged is called, or that call would still find the
  // old screen in it.
  CurrentMenuState = MenuState::MatchMakinScreen;
  OnMenuStateChanged();
}

void GameMenuManager::OpenMatchMaking() { OnRoomCreated(); }
