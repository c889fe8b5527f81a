/*
 * Runs the lobby side of a match. Enabling the screen builds myTeam, publishes it as player
 * properties and asks for the VR lobby; after that, button handlers pass requests to
 * PF_NetworkController and put up a loading screen until another Show method replaces it.
 * roomIDName holds the code to join, while room_Name holds the code shown and shared. A start from
 * the local button or from OnMatchStarted ends in LoadVRGamePlay, which schedules LoadSceneAsync;
 * that pauses the message queue and sets asyncOpr, which OnFrame turns into the progress display.
 */
#include "multiplayer/VRMultiplayerSettings.h"

#include <memory>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CM_FeildingStats.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/SetUpParts.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/RoomObjectInList.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ShareSheet.h"
#include "platform/net/NetClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

// Null while there is no network controller, so callers test the result before touching the queue
// or the room.
platform::net::NetClient* Client() {
  PF_NetworkController* network = PF_NetworkController::Instance();
  return network ? &network->Client() : nullptr;
}

}  // namespace

// ---- Pure steps ----

std::optional<VRMultiplayerSettings::StartPage> VRMultiplayerSettings::StartPageFor(int state) {
  // State 0 shows the code with the waiting note, 1 only the wait text, 2 only the start button.
  // ShowStartMatchScreen also takes waitingNote as its sign to open the room.
  switch (state) {
    case 0: return StartPage{.matchId = true, .waitingNote = true};
    case 1: return StartPage{.waitText = true};
    case 2: return StartPage{.startButton = true};
    default: return std::nullopt;
  }
}

std::string VRMultiplayerSettings::ShareText(const std::string& roomName) { return "Multiplayer Match ID : " + roomName; }

void VRMultiplayerSettings::SortPlayersList(PlayerList& teamlist, const PlayerList& players) {
  for (const auto& player : GameMenuManager::LineUpOrder(players)) {
    // The counters are replaced on the player objects that go into the team, so anyone else
    // holding the same objects sees them cleared too. Calling this twice on one list appends the
    // players twice.
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
    teamlist.push_back(player);
  }
}

// ---- Life ----

void VRMultiplayerSettings::RegisterMethods(platform::MethodTable& table) const {
  // The string must stay equal to the one LoadVRGamePlay passes to Invoke and IsInvoking, since
  // the delayed call finds the method by this name.
  table.Add("LoadSceneAsync", &VRMultiplayerSettings::LoadSceneAsync);
}

void VRMultiplayerSettings::OnEnable() {
  // The team comes first because the properties sent next are built from myTeam.
  FillTeamData();
  SetLocalPlayerCustomProperties();
  PF_NetworkController::JoinVRLobby();
  ShowRoomLoadingScreen("Loading ...");
  matchStarted_ = CricketCommunicationsManager::OnMatchStarted.AddListener([this] { LoadVRGamePlay(); });
}

void VRMultiplayerSettings::OnDisable() {
  // The listener captures this object, so it has to go when the screen is disabled; left in place,
  // each later OnEnable would add another one.
  CricketCommunicationsManager::OnMatchStarted.RemoveListener(matchStarted_);
  matchStarted_ = 0;
}

void VRMultiplayerSettings::OnFrame() {
  if (!asyncOpr) return;
  // The fraction is cut to a whole percentage: 0.5 reads "Loading ... 50% ". Nothing is drawn
  // until LoadSceneAsync has set asyncOpr.
  ScreenParts::Write(loadingText, "Loading ... " + std::to_string(static_cast<int>(*asyncOpr * 100)) + "% ");
  if (loadingSlider) loadingSlider->SetFillAmount(*asyncOpr);
}

void VRMultiplayerSettings::FillTeamData() {
  // SortPlayersList only appends, so without this a second OnEnable would double the team. With no
  // menu or no saved players the list stays empty and the name and flag are left as they were.
  myTeam.clear();
  const GameMenuManager* menu = GameMenuManager::instance();
  if (menu) SortPlayersList(myTeam, menu->myTopEleven);
  if (!myTeam.empty()) SetUpParts::ShowTeam(MyTeamName, MyTeamFlag, myTeam.front()->teamName);
}

void VRMultiplayerSettings::SetLocalPlayerCustomProperties() const {
  PF_NetworkController::SetPlayerCustomProperties(PF_NetworkController::TeamProperties(myTeam));
}

// ---- Screens ----

void VRMultiplayerSettings::ShowOnly(Object* screen) {
  // Each screen is compared with the wanted one, so showing it and hiding the rest happen in a
  // single pass. A new screen must join this list, or it would stay visible over the others.
  for (Object* each : {infoScreen, roomSelectScreen, roomJoinDetailsScreen, roomLoadingScreen, startMatchScreen, opponentLeftScreen})
    ScreenParts::Show(each, each == screen);
}

void VRMultiplayerSettings::ShowRoomSelectScreen(bool ShowErrorMessage, const std::string&) {
  // The message argument is ignored; the flag alone decides whether the failure note appears.
  ShowOnly(roomSelectScreen);
  ScreenParts::Show(roomCreateFailedTextObj, ShowErrorMessage);
}

void VRMultiplayerSettings::ShowInfoScreen() { ShowOnly(infoScreen); }
void VRMultiplayerSettings::ShowRoomJoinDetailsScreen() { ShowOnly(roomJoinDetailsScreen); }
void VRMultiplayerSettings::ShowOpponentLeftScreen() { ShowOnly(opponentLeftScreen); }

void VRMultiplayerSettings::ShowRoomLoadingScreen(const std::string& message) {
  ShowOnly(roomLoadingScreen);
  ScreenParts::Write(loadingStatusText, message);
}

void VRMultiplayerSettings::ShowStartMatchScreen(const std::string& roomName, int state) {
  const auto page = StartPageFor(state);
  // An unknown state changes nothing, so the current screen and room_Name stay.
  if (!page) return;
  // Only the leading seven characters are the code: "1234567_x" becomes "1234567", and a shorter
  // name is kept whole. The share text uses this cut value as well.
  room_Name = roomName.substr(0, kCodeLength);
  ScreenParts::Write(mID_Text, room_Name);
  ScreenParts::Show(matchID_Obj, page->matchId);
  ScreenParts::Show(waitTextObj, page->waitText);
  ScreenParts::Show(startMatchButton, page->startButton);
  ScreenParts::Write(opponentLeftText, "");
  ScreenParts::Show(waitingForOppTextObj, page->waitingNote);
  ShowOnly(startMatchScreen);
  // Only state 0 gets a client here. While waiting, messages must flow for the opponent's arrival
  // to be noticed, and the room must be listed and open for someone to join it.
  platform::net::NetClient* client = page->waitingNote ? Client() : nullptr;
  if (!client) return;
  client->SetMessageQueueRunning(true);
  if (client->InRoom()) {
    client->SetRoomVisible(true);
    client->SetRoomOpen(true);
  }
}

// The list's entries made afresh from the template, its hidden child 0.
void VRMultiplayerSettings::ShowRoomList(const std::vector<PF_NetworkController::RoomEntry>& entries) {
  // Entries are destroyed from the end until only child 0 is left. The loop relies on Destroy
  // lowering childCount at once.
  if (!content || !roomObj) return;
  while (content->childCount() > 1) object().runtime().Destroy(*content->GetChild(content->childCount() - 1));
  for (const auto& entry : entries) {
    Object* made = object().runtime().Instantiate(*roomObj, content);
    RoomObjectInList* row = made ? made->GetComponent<RoomObjectInList>() : nullptr;
    if (!row) continue;
    made->SetName("Room" + entry.code);
    // The template is hidden, so a copy of it has to be switched on.
    made->SetActive(true);
    row->SetRoomInfo(entry.room_info, entry.code);
  }
}

// ---- Creating and joining ----

void VRMultiplayerSettings::CreateMatch() {
  PF_NetworkController::CreateVRMatchRoom();
  ShowRoomLoadingScreen("Creating Match ...");
}

void VRMultiplayerSettings::SetRoomID(const std::string& value) {
  // Anything of seven characters or more is accepted and stored uncut. A shorter value leaves the
  // earlier roomIDName in place, but the join button is disabled, so the old code cannot be joined
  // from it.
  const bool whole = value.size() >= kCodeLength;
  if (whole) roomIDName = value;
  if (joinNowButton) joinNowButton->SetInteractable(whole);
  ScreenParts::Write(idStatusText, whole ? "" : kEnterCode);
}

void VRMultiplayerSettings::JoinRoom() {
  // The loading screen goes up before the request, so a failure reported during the call can still
  // bring back the join details.
  ShowRoomLoadingScreen("Joining Match ...");
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->JoinRoomVRMulti(roomIDName);
}

void VRMultiplayerSettings::OnJoinRoomFailed(const std::string& errorMessage) {
  // The button stays off until SetRoomID gets a full code again, which also clears the error text.
  if (joinNowButton) joinNowButton->SetInteractable(false);
  ScreenParts::Write(idStatusText, "Error : " + errorMessage);
  ShowRoomJoinDetailsScreen();
}

void VRMultiplayerSettings::OnShareButtonClick() { platform::ShareSheet::Get().Share(ShareText(room_Name)); }

// ---- Starting ----

void VRMultiplayerSettings::StartMatch() {
  PF_NetworkController* network = PF_NetworkController::Instance();
  const CricketCommunicationsManager* channel = network ? network->GetCricketCommScript() : nullptr;
  // Without a channel the other side could not be told, so the local scene is not loaded either.
  if (!channel) {
    platform::Log::Warning("CricketCommunicationsManager Not Found!");
    return;
  }
  channel->TriggerMatchStarted();
  // The local load does not wait for the event to come back; if OnMatchStarted fires here as well,
  // LoadVRGamePlay runs again and its IsInvoking check drops the repeat while the first call is
  // pending.
  LoadVRGamePlay();
}

void VRMultiplayerSettings::LoadVRGamePlay() {
  ScreenParts::Show(loadingScreen, true);
  if (!IsInvoking("LoadSceneAsync")) Invoke("LoadSceneAsync", kLoadDelay);
}

// The bowling screen lets the queue run again once its scene is up.
void VRMultiplayerSettings::LoadSceneAsync() {
  // Messages arriving during the scene change would find the new scene's objects not yet made, so
  // they are held back until VR_GamePlayManager::OnCreate restarts the queue.
  if (platform::net::NetClient* client = Client()) client->SetMessageQueueRunning(false);
  asyncOpr = SetUpParts::kLoadingShare;
  object().runtime().LoadScene(kVRSceneName);
}

// ---- Leaving ----

void VRMultiplayerSettings::LeaveMatch() {
  PF_NetworkController::LeaveRoom();
  ShowRoomLoadingScreen("Quiting Match ...");
}

void VRMultiplayerSettings::ToMainMenu() {
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->BackToMainMenu();
  ScreenParts::Show(&object(), false);
}

void VRMultiplayerSettings::BackToMainMenu() {
  ToMainMenu();
  PF_NetworkController::LeaveRoom();
}

void VRMultiplayerSettings::BackToMainMenuFromLoading() {
  ToMainMenu();
  PF_NetworkController::Connect();
}
