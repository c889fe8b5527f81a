/*
 * Drives the phone's online play: connection, lobby, room, exchange of elevens and recovery after
 * a loss. Menu calls start a step and the client's callbacks carry it on, from OnConnectedToMaster
 * through JoinWishedLobby to OnJoinedLobby, then OnJoinedRoom and OnPlayerEnteredRoom. The flags
 * isChallengeFriend and isVRMultiMode, both false for a quick match, tell the room callbacks which
 * screen to address. Elevens travel as player properties, written by TeamProperties and read back
 * by ReadEleven. The VR rooms on offer sit in two parallel lists that must change together.
 */
#include "multiplayer/PF_NetworkController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backend/ProcessDeepLinkMngr.h"
#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CM_FeildingStats.h"
#include "data/PlayerMaker.h"
#include "match/GameplayScene.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "multiplayer/MultiplayerPlayerName.h"
#include "multiplayer/QuickMatchMultiplayerSetting.h"
#include "multiplayer/Statement.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "multiplayer/VR_GamePlayManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"
#include "hud/ScreenParts.h"

using platform::net::NetClient;
using platform::net::PropertyTable;
using platform::net::RoomInfo;

namespace {

// Both bounds have seven digits, matching kCodeLength, so cutting a room name at kCodeLength gives
// back the whole code.
constexpr int kFirstRoomCode = 1'000'000;
constexpr int kRoomCodeEnd = 9'999'999;
constexpr std::size_t kCodeLength = 7;

// The eighth character of a room name, the mark of who made it.
bool MadeBy(const std::string& name, const std::string& parity) {
  // The length test comes first so that the comparison has an eighth character to look at: a
  // challenge room such as "1234567" has no mark and is turned down.
  return name.size() >= kCodeLength + 1 && name.compare(kCodeLength, parity.size(), parity) == 0;
}

// A link waiting to be acted on: not while the menu has no eleven to bring to the linked room
// (its redirect asks for one first, and the menu acts on the link once it is chosen).
ProcessDeepLinkMngr* PendingLink() {
  ProcessDeepLinkMngr* link = ProcessDeepLinkMngr::Instance();
  if (!link || !link->autoLink) return nullptr;
  const GameMenuManager* menu = GameMenuManager::instance();
  // With no menu at all the link still counts as waiting; only a menu whose eleven is empty holds
  // it back.
  return menu && menu->myTopEleven.empty() ? nullptr : link;
}

}  // namespace

QuickMatchMultiplayerSetting* PF_NetworkController::quickMatchMultiplayerSetting() {
  return QuickMatchMultiplayerSetting::Instance();
}
ChallengeMultiplayerSettings* PF_NetworkController::challengeMultiplayerSettings() {
  return ChallengeMultiplayerSettings::Instance();
}
VRMultiplayerSettings* PF_NetworkController::vrMultiplayerSettings() { return VRMultiplayerSettings::Instance(); }

// Each phone loads its own scenes: nothing here follows the master's. The game's client reports
// to the controller from its creation, so a loss is heard even before anything is asked of it.
void PF_NetworkController::OnCreate() {
  // An instance that fails to claim the kept place never asks for the client here, so it does not
  // register for callbacks beside the kept one.
  if (ClaimKeptInstance()) Client();
}

void PF_NetworkController::RegisterMethods(platform::MethodTable& table) const {
  // The text must stay equal to the one given to Invoke and CancelInvoke, which find the method by
  // this name.
  table.Add("Reconnect", &PF_NetworkController::Reconnect);
}

void PF_NetworkController::OnDestroy() {
  // Tests client_ itself instead of calling Client(), which would fetch a client and register with
  // it during destruction.
  if (client_ && Get() == this) client_->RemoveCallbackTarget(*this);
}

NetClient& PF_NetworkController::Client() {
  // Fetched on first use. UseClient may have set another client before, and that one is then kept.
  if (!client_) UseClient(runtime().GetSystem<platform::net::NetService>().Client());
  return *client_;
}

void PF_NetworkController::UseClient(NetClient& client) {
  // Returning early for the same client keeps the controller from being added twice as a callback
  // target. For a different one, the old registration is dropped before the pointer changes, so
  // callbacks come from one client at a time.
  if (client_ == &client) return;
  if (client_) client_->RemoveCallbackTarget(*this);
  client_ = &client;
  client_->AddCallbackTarget(*this);
}

bool PF_NetworkController::IsConnected() {
  PF_NetworkController* self = Get();
  return self && self->Client().IsConnected();
}

bool PF_NetworkController::IsMultiplayerAndBatting() const {
  const MatchController* match = MatchController::Get();
  // Without a MatchController the answer is false, and the same holds for bowling, so outside a
  // match neither of the two is true.
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Batting;
}

bool PF_NetworkController::IsMultiplayerAndBowling() const {
  const MatchController* match = MatchController::Get();
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Bowling;
}

// ---- Connection and lobbies ----

void PF_NetworkController::Connect() {
  PF_NetworkController* self = Get();
  // A call while connecting or already connected does nothing, so callers such as Reconnect need
  // not check the state themselves.
  if (!self || self->Client().state() != platform::net::ClientState::Disconnected) return;
  self->isConnecting = true;
  self->currentNetworkState = PF_NetworkState::Connecting;
  // Covered first: a connection may be welcomed before Connect returns.
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->DisableAllMultiplayerButtons();
  if (!self->Client().Connect(self->gameVersion)) platform::Log::Warning("multiplayer: the connection cannot start");
}

double PF_NetworkController::ReconnectPause(int failedInARow) {
  // Examples: 0 or 1 failures give no pause, 2 give 1 second, 3 give 2, 4 give 4 and 5 give 8, as
  // far as kLongestReconnectPause allows. The loop stops once the limit is reached, and the final
  // min trims a last doubling that went past it.
  if (failedInARow <= 1) return 0;
  double pause = 1;
  for (int more = 2; more < failedInARow && pause < kLongestReconnectPause; ++more) pause *= 2;
  return std::min(pause, kLongestReconnectPause);
}

// A relay that does not answer is tried again at once, then less and less often, so a menu with
// no service is not forever connecting.
void PF_NetworkController::ReconnectFromMenu() {
  const double pause = ReconnectPause(failedConnects_);
  if (pause <= 0) {
    Connect();
    return;
  }
  platform::Log::Message("multiplayer: the service is tried again in {} s", pause);
  // Cancelling first leaves at most one delayed try waiting, however many failures are reported in
  // the meantime.
  CancelInvoke("Reconnect");
  Invoke("Reconnect", pause);
}

void PF_NetworkController::Reconnect() {
  // The scene and the network are looked at again because both may have changed during the pause.
  // A try dropped here is not scheduled anew by this method.
  if (runtime().sceneName() != MenuScene::kSceneName || !GameMenuManager::instance()) return;
  if (platform::DeviceInfo::Get().internetReachability() == platform::NetworkReachability::NotReachable) return;
  Connect();
}

void PF_NetworkController::DisconnectSkylane() { Client().Disconnect(); }

void PF_NetworkController::ClearJoinFlags() {
  joinQuickMatch_Lobby = joinChallengeFriend_Lobby = joinVRMultiMode_Lobby = false;
}

void PF_NetworkController::JoinOrCreateQuickMatch() {
  PF_NetworkController* self = Get();
  if (!self) return;
  // These flags outlive the call: allowRandomJoin is what makes OnJoinedLobby go on to a random
  // room, and OnJoinRandomFailed then creates one if none is found.
  self->createOnFailedToJoin = true;
  self->allowRandomJoin = true;
  self->Client().JoinLobby(std::string(kQuickMatchLobby));
}

void PF_NetworkController::JoinChallengeLobby() {
  PF_NetworkController* self = Get();
  if (!self) return;
  // Clearing the wish here uses it up: JoinWishedLobby calls this method because of the flag, and
  // a later connection does not repeat the join unless the flag is set again.
  self->ClearJoinFlags();
  if (self->Client().IsConnectedAndReady()) self->Client().JoinLobby(std::string(kChallengeLobby));
  self->createOnFailedToJoin = self->allowRandomJoin = false;
}

void PF_NetworkController::JoinVRLobby() {
  PF_NetworkController* self = Get();
  if (!self) return;
  self->ClearJoinFlags();
  self->Client().JoinLobby(std::string(kVRLobby));
  // Switches off the random join that an earlier quick match may have left on, so that entering
  // this lobby leads to the room select page.
  self->createOnFailedToJoin = self->allowRandomJoin = false;
}

// A pending link's mode decides the lobby; otherwise the lobby wished before, if any.
void PF_NetworkController::JoinWishedLobby() {
  if (const ProcessDeepLinkMngr* link = PendingLink()) {
    // The link replaces an older wish completely. Its matchMode 1 leads to the challenge lobby and
    // 2 to the VR lobby; another value leaves no wish, and no lobby is joined. The link itself
    // stays pending until OnJoinedLobby consumes it.
    ClearJoinFlags();
    joinChallengeFriend_Lobby = link->matchMode == 1;
    joinVRMultiMode_Lobby = link->matchMode == 2;
  }
  // A quick match wish ends here without a join; that lobby is entered through
  // JoinOrCreateQuickMatch.
  if (joinQuickMatch_Lobby) return;
  if (joinChallengeFriend_Lobby) JoinChallengeLobby();
  else if (joinVRMultiMode_Lobby) JoinVRLobby();
}

void PF_NetworkController::JoinLobbyOnAutoConnect() {
  if (PendingLink()) JoinWishedLobby();
}

void PF_NetworkController::OnConnectedToMaster() {
  // OnDisconnected later reads this state to tell the loss of a working connection from a try that
  // never succeeded.
  currentNetworkState = PF_NetworkState::Connected;
  isConnecting = false;
  failedConnects_ = 0;
  // A delayed try may still be waiting when the connection came about by another way, so it is
  // withdrawn.
  CancelInvoke("Reconnect");
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->EnableAllMultiplayerButtons();
  JoinWishedLobby();
}

void PF_NetworkController::OnJoinedLobby() {
  // Being in no lobby reads as an empty name.
  const std::string lobby = Client().lobby().value_or("");
  // Old mode flags from a challenge or VR game would otherwise send the quick match's room
  // callbacks to the wrong screen.
  if (lobby == kQuickMatchLobby) isChallengeFriend = isVRMultiMode = false;
  if (allowRandomJoin) {
    if (QuickMatchMultiplayerSetting* quick = quickMatchMultiplayerSetting()) quick->ShowPreMatchMakingStatus("Joining Match...");
    Client().JoinRandomRoom();
  }
  if (lobby == kChallengeLobby) {
    isChallengeFriend = true;
    isVRMultiMode = false;
    // With no link to act on: the select page, not a stuck loading page.
    ProcessDeepLinkMngr* link = PendingLink();
    ChallengeMultiplayerSettings* challenge = challengeMultiplayerSettings();
    if (!challenge) return;
    if (!link) {
      challenge->ShowRoomSelectScreen(false, "");
      return;
    }
    // Cleared before the join so that the link is acted on once; a later entry to this lobby shows
    // the select page instead.
    link->autoLink = false;
    challenge->SetRoomID(link->matchID);
    challenge->JoinRoom();
    if (GameMenuManager* menu = GameMenuManager::instance()) ScreenParts::Show(menu->deepLinkAutoConnectPanel, false);
  } else if (lobby == kVRLobby) {
    isChallengeFriend = false;
    isVRMultiMode = true;
    if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomSelectScreen(false, "");
  }
}

void PF_NetworkController::OnLeftLobby() { platform::Log::Message("multiplayer: left the lobby"); }

// ---- Rooms ----

std::string PF_NetworkController::NewChallengeRoomName() {
  return std::to_string(platform::Random::Range(kFirstRoomCode, kRoomCodeEnd));
}

std::string PF_NetworkController::NewVRRoomName() const {
  const auto taken = [this](const std::string& name) {
    return std::any_of(allRooms.begin(), allRooms.end(), [&name](const RoomInfo& r) { return r.name == name; });
  };
  std::string name;
  // Draws again until the name is absent from the last room list received. Rooms in that list
  // marked as removed count as taken too. The check covers what this phone has heard of, so the
  // service can still refuse a name, which OnCreateRoomFailed reports.
  do name = NewChallengeRoomName() + mobParityString;
  while (taken(name));
  return name;
}

void PF_NetworkController::CreateChallengeMatchRoom() {
  PF_NetworkController* self = Get();
  if (!self) return;
  // Two places: one for the maker and one for the invited friend. The name is the bare code,
  // without a mark, so the friend can type it as it is.
  self->Client().CreateRoom(NewChallengeRoomName(), {.isVisible = true, .isOpen = true, .maxPlayers = 2},
                            std::string(kChallengeLobby));
  self->isChallengeFriend = true;
  self->isVRMultiMode = false;
}

void PF_NetworkController::CreateVRMatchRoom() {
  PF_NetworkController* self = Get();
  if (!self) return;
  self->Client().CreateRoom(self->NewVRRoomName(),
                            {.isVisible = true, .isOpen = true, .maxPlayers = 2, .emptyRoomTtlMs = 0},
                            std::string(kVRLobby));
  self->isChallengeFriend = false;
  self->isVRMultiMode = true;
}

void PF_NetworkController::JoinRoomChallange(const std::string& roomID) {
  PF_NetworkController* self = Get();
  if (!self) return;
  self->Client().JoinRoom(roomID);
  self->isChallengeFriend = true;
}

void PF_NetworkController::JoinRoomVRMulti(const std::string& roomID_digital) {
  // The player picks the seven digits while the service knows the full name. A listed "1234567" is
  // therefore joined as "1234567" followed by vrParityString; a code not in the list is sent
  // unchanged.
  const auto known = std::find(roomRecordDigitalNamesList.begin(), roomRecordDigitalNamesList.end(), roomID_digital);
  const bool listed = known != roomRecordDigitalNamesList.end();
  if (!listed) platform::Log::Message("You can only Play with Mobile Device in this mode!");
  Client().JoinRoom(listed ? roomID_digital + vrParityString : roomID_digital);
  isVRMultiMode = true;
  if (!listed) return;
  // The position found in the code list also serves for roomRecordList, since both hold the same
  // room at the same index.
  RemoveEntryAt(static_cast<std::size_t>(known - roomRecordDigitalNamesList.begin()));
  if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomList(roomRecordList);
}

void PF_NetworkController::LeaveRoom() {
  PF_NetworkController* self = Get();
  if (!self || !self->Client().InRoom()) return;
  // Closing and hiding come before leaving, while the room is still the current one, so that
  // nobody new is matched into a room being given up.
  self->Client().SetRoomOpen(false);
  self->Client().SetRoomVisible(false);
  self->Client().LeaveRoom(true);
}

// A fallback match keeps its closed room with the queue paused, where nothing would reach the menu.
void PF_NetworkController::ReturnToMenu() {
  // A running queue means there is no paused match to clear up, so an ordinary return to the menu
  // changes nothing. Otherwise the queue is started before leaving so that the callbacks that
  // follow can be delivered.
  if (!client_ || client_->isMessageQueueRunning()) return;
  client_->SetMessageQueueRunning(true);
  if (client_->InRoom()) client_->LeaveRoom();
}

void PF_NetworkController::SetPlayerCustomProperties(PropertyTable table) {
  PF_NetworkController* self = Get();
  if (!self) return;
  // The table is a copy, so the caller's stays untouched. Publishing an eleven also resets the
  // loaded mark, whatever value the caller put under that key.
  table[std::string(kGameLoadedKey)] = false;
  if (!self->Client().SetLocalPlayerProperties(table)) platform::Log::Warning("multiplayer: the player properties were refused");
}

// False before a client has been fetched and outside a room; being const, it does not fetch one.
bool PF_NetworkController::IsMaster() const { return client_ && client_->InRoom() && client_->IsMasterClient(); }

std::string PF_NetworkController::RoomName() const {
  const platform::net::Room* room = client_ ? client_->currentRoom() : nullptr;
  return room ? room->name : std::string();
}

void PF_NetworkController::Speak(const std::string& message) {
  const Statement statement(message, Client().localActor());
  Client().RaiseEvent(Statement::kEventCode, statement.ToContent(), platform::net::EventReceivers::All);
}

void PF_NetworkController::OnEvent(const platform::net::NetEvent& event) {
  // Other event codes are ignored. A well-formed statement passes without further action here; the
  // parse serves to report a malformed one.
  if (event.code != Statement::kEventCode) return;
  if (!Statement::FromContent(event.content))
    platform::Log::Warning("multiplayer: a statement from player {} is malformed and dropped", event.sender);
}

void PF_NetworkController::OnJoinRandomFailed(platform::net::NetFailure, const std::string& message) {
  platform::Log::Message("multiplayer: no random room ({})", message);
  if (QuickMatchMultiplayerSetting* quick = quickMatchMultiplayerSetting()) quick->ShowPreMatchMakingStatus("Creating Match...");
  Client().CreateRoom(std::nullopt, {}, std::nullopt);
}

void PF_NetworkController::OnCreatedRoom() { platform::Log::Message("multiplayer: room {} created", RoomName()); }

// The VR screen would otherwise wait on "Creating Match ..." for a room that never comes.
void PF_NetworkController::OnCreateRoomFailed(platform::net::NetFailure, const std::string& message) {
  platform::Log::Message("multiplayer: the room could not be created ({})", message);
  if (!isVRMultiMode) return;
  if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomSelectScreen(true, message);
}

void PF_NetworkController::OnJoinRoomFailed(platform::net::NetFailure, const std::string& message) {
  // A quick match does not join by name, so with both flags false nothing is shown.
  if (isChallengeFriend) {
    if (ChallengeMultiplayerSettings* challenge = challengeMultiplayerSettings()) challenge->OnJoinRoomFailed(message);
  } else if (isVRMultiMode) {
    if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->OnJoinRoomFailed(message);
  }
}

// Callers pass one value for the master and one for the other player. The room's maker gets 0 on
// joining alone and 2 when the second player enters; that second player gets 1 on joining. When a
// player leaves in the menu, the one who stays gets 3 as master, otherwise 4.
void PF_NetworkController::ShowChallengeStart(bool masterState, int masterValue, int otherValue) {
  if (ChallengeMultiplayerSettings* challenge = challengeMultiplayerSettings())
    challenge->ShowStartMatchScreen(RoomName(), masterState ? masterValue : otherValue);
}

void PF_NetworkController::OnJoinedRoom() {
  // Whoever joins second finds the opponent already in the room and reads the eleven here; whoever
  // waited reads it in OnPlayerEnteredRoom. For a player alone in the room the call finds nobody
  // to read.
  GetOpponentTeamSquad();
  const platform::net::Room* room = Client().currentRoom();
  const bool quick = !isChallengeFriend && !isVRMultiMode;
  if (quick && room && room->playerCount() == 1) {
    if (QuickMatchMultiplayerSetting* setting = quickMatchMultiplayerSetting()) setting->HidePreMatchMakingStatus();
  }
  if (isChallengeFriend) ShowChallengeStart(IsMaster(), 0, 1);
  if (isVRMultiMode) ShowVRStart(false);
}

void PF_NetworkController::OnPlayerEnteredRoom(const platform::net::Player&) {
  GetOpponentTeamSquad();
  if (isChallengeFriend) ShowChallengeStart(IsMaster(), 2, 1);
  if (isVRMultiMode) ShowVRStart(true);
}

void PF_NetworkController::OnPlayerLeftRoom(const platform::net::Player&) {
  // The scene decides the reaction, as in OnDisconnected: menu screens first, then the gameplay
  // scene, and in other scenes the VR desk if there is one. A desk already at its end gets no
  // panel.
  const std::string& scene = runtime().sceneName();
  if (scene == MenuScene::kSceneName) {
    if (isChallengeFriend) {
      ShowChallengeStart(IsMaster(), 3, 4);
    } else if (isVRMultiMode) {
      LeaveRoom();
      if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomSelectScreen(true, "Other Player Left Match!!!");
    }
  } else if (scene == GameplayScene::kSceneName) {
    OpponentLeftInMatch();
  } else if (VR_GamePlayManager* desk = VR_GamePlayManager::Instance(); desk && !desk->AtAnEnd()) {
    desk->ShowOpponentLeftPanel();
  }
}

void PF_NetworkController::OnLeftRoom() {
  if (runtime().sceneName() != MenuScene::kSceneName) return;
  if (isChallengeFriend) {
    if (ChallengeMultiplayerSettings* challenge = challengeMultiplayerSettings()) challenge->ShowRoomSelectScreen(false, "");
    // The mode flags are cleared but the lobby of the same mode is set as the wish, so the next
    // OnConnectedToMaster brings the player back to it. ClearJoinFlags runs first so that a single
    // wish stands.
    isChallengeFriend = isVRMultiMode = false;
    ClearJoinFlags();
    joinChallengeFriend_Lobby = true;
  } else if (isVRMultiMode) {
    if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomSelectScreen(false, "");
    isChallengeFriend = isVRMultiMode = false;
    ClearJoinFlags();
    joinVRMultiMode_Lobby = true;
  }
}

void PF_NetworkController::OnDisconnected(platform::net::DisconnectCause cause) {
  platform::Log::Message("multiplayer: {}", platform::net::CauseName(cause));
  // A connection that had reached the service starts the count of failed tries afresh.
  failedConnects_ = currentNetworkState == PF_NetworkState::Connected ? 0 : failedConnects_ + 1;
  isConnecting = false;
  currentNetworkState = PF_NetworkState::Disconnected;
  const std::string& scene = runtime().sceneName();
  if (scene == MenuScene::kSceneName) {
    GameMenuManager* menu = GameMenuManager::instance();
    if (!menu) return;
    menu->HideMultiplayerPanels();
    menu->DisableAllMultiplayerButtons();
    // With no network a try would be pointless, so none is started or scheduled from here.
    if (platform::DeviceInfo::Get().internetReachability() != platform::NetworkReachability::NotReachable)
      ReconnectFromMenu();
  } else if (scene == GameplayScene::kSceneName) {
    DisconnectedInMatch();
  } else if (VR_GamePlayManager* desk = VR_GamePlayManager::Instance(); desk && !desk->AtAnEnd()) {
    desk->ShowConnectionErrorPanel();
  }
}

// ---- Elevens ----

void PF_NetworkController::FillTeamData(const PlayerList& players) {
  // The statistics objects are replaced on the players themselves, so figures from an earlier
  // match do not carry over into this one.
  my_team = GameMenuManager::LineUpOrder(players);
  for (const auto& player : my_team) {
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
  }
}

PlayerList PF_NetworkController::PublishMenuEleven() {
  const GameMenuManager* menu = GameMenuManager::instance();
  // The list returned has the same order as the one published. Without a menu it is empty, and the
  // properties then carry just the loaded mark.
  PlayerList eleven = menu ? GameMenuManager::LineUpOrder(menu->myTopEleven) : PlayerList{};
  SetPlayerCustomProperties(TeamProperties(eleven));
  return eleven;
}

PropertyTable PF_NetworkController::TeamProperties(const PlayerList& team) {
  PropertyTable table;
  int key = 0;
  for (const auto& player : team) {
    // The key advances for real players alone, so gaps close up: a player, a null and a second
    // player become keys "0" and "1". ReadEleven relies on this unbroken numbering.
    if (!player) continue;
    MultiplayerPlayerName record{player->playerName, player->_playerAttributes.playerLevel, player->DisplayThisName};
    table[std::to_string(key++)] = record.ToJson();
  }
  // The first player speaks for the whole team. If that entry is null no team name is sent, and
  // ReadEleven on the other side refuses the eleven.
  if (!team.empty() && team.front()) table[std::string(kTeamNameKey)] = team.front()->teamName;
  return table;
}

PF_NetworkController::ElevenReading PF_NetworkController::ReadEleven(const PropertyTable& properties) {
  ElevenReading reading;
  // A property that is absent and one that holds something other than text both come back as null,
  // so a peer's wrong type is handled as missing and does not throw.
  const auto text = [&properties](const std::string& key) -> const std::string* {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<std::string>(&found->second);
  };
  const std::string* team = text(std::string(kTeamNameKey));
  if (!team || team->empty()) {
    reading.error = "no team name";
    return reading;
  }
  reading.teamName = *team;
  for (int i = 0; i < kElevenSize; ++i) {
    const std::string* json = text(std::to_string(i));
    std::string why;
    const auto record = json ? MultiplayerPlayerName::FromJson(*json, why) : std::nullopt;
    if (!record) {
      reading.error = "player " + std::to_string(i) + ": " + (json ? why : "missing");
      // All or nothing: if key "7" is absent, the error is "player 7: missing" and the seven
      // players already read are dropped, so no caller sees a partial eleven.
      reading.players.clear();
      return reading;
    }
    reading.players.push_back(*record);
  }
  return reading;
}

PlayerList PF_NetworkController::MakeEleven(const ElevenReading& reading) {
  const PlayerMaker* maker = PlayerMaker::GetSharedInstance();
  // An empty list is the sign of failure, here and for a player the roster does not know;
  // GetOpponentTeamSquad then leaves the opponent's team as it was.
  if (!maker) return {};
  PlayerList eleven;
  for (const MultiplayerPlayerName& record : reading.players) {
    auto player = maker->MakeAplayer(record.playerName, record.playerLevel, reading.teamName, record.DisplayThisName);
    if (!player) {
      platform::Log::Warning("multiplayer: the opponent's {} of {} is not in the roster; the eleven is skipped",
                             record.playerName, reading.teamName);
      return {};
    }
    eleven.push_back(std::move(player));
  }
  return eleven;
}

void PF_NetworkController::GetOpponentTeamSquad() {
  const platform::net::Room* room = Client().currentRoom();
  if (!room) return;
  for (const platform::net::Player& player : room->players) {
    // The room's list includes the local player, whose own eleven must not be set as the enemy's.
    if (player.actorNumber == Client().localActor()) continue;
    // A VR opponent's properties are not read as an eleven. Finding a second player hides and
    // closes the room instead, so it drops out of the offered rooms.
    if (isVRMultiMode) {
      Client().SetRoomVisible(false);
      Client().SetRoomOpen(false);
      continue;
    }
    const ElevenReading reading = ReadEleven(player.properties);
    if (!reading.ok()) {
      platform::Log::Warning("multiplayer: player {}'s eleven is skipped: {}", player.actorNumber, reading.error);
      // A bad eleven is logged and passed over, and the match screens are not told of it from
      // here.
      continue;
    }
    const PlayerList eleven = MakeEleven(reading);
    if (eleven.empty()) continue;
    if (isChallengeFriend) {
      if (ChallengeMultiplayerSettings* challenge = challengeMultiplayerSettings()) challenge->SetEnemyTeam(eleven);
    } else if (QuickMatchMultiplayerSetting* quick = quickMatchMultiplayerSetting()) {
      quick->SetEnemyTeam(eleven);
    }
  }
}

// ---- The VR room list ----

void PF_NetworkController::AddRoomEntry(const RoomInfo& room) {
  const std::string code = room.name.substr(0, kCodeLength);
  // Both lists grow together; RemoveEntryAt and JoinRoomVRMulti depend on equal indexes in the
  // two.
  roomRecordList.push_back({room, code});
  roomRecordDigitalNamesList.push_back(code);
}

void PF_NetworkController::RemoveEntryAt(std::size_t index) {
  // One bound check serves both lists because they have the same length.
  if (index >= roomRecordList.size()) return;
  roomRecordList.erase(roomRecordList.begin() + static_cast<std::ptrdiff_t>(index));
  roomRecordDigitalNamesList.erase(roomRecordDigitalNamesList.begin() + static_cast<std::ptrdiff_t>(index));
}

void PF_NetworkController::RemoveRoomEntry(const std::string& roomName) {
  const auto found = std::find_if(roomRecordList.begin(), roomRecordList.end(),
                                  [&roomName](const RoomEntry& e) { return e.room_info.name == roomName; });
  // A name that is not listed is no error: updates may report the removal of a room that was never
  // shown.
  if (found != roomRecordList.end()) RemoveEntryAt(static_cast<std::size_t>(found - roomRecordList.begin()));
}

void PF_NetworkController::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
  if (!isVRMultiMode) return;
  // Kept whole, unmarked rooms included, because NewVRRoomName checks new names against it and
  // RefreshRoomList reads it again.
  allRooms = rooms;
  for (const RoomInfo& room : allRooms) {
    if (!MadeBy(room.name, vrParityString)) continue;
    // The shown lists are amended, not rebuilt: a room absent from this update keeps its entry,
    // while one now removed, hidden or closed loses it. A room reported again is recognised by its
    // code and not added twice.
    if (!room.removedFromList && room.isVisible && room.isOpen) {
      const std::string code = room.name.substr(0, kCodeLength);
      if (std::find(roomRecordDigitalNamesList.begin(), roomRecordDigitalNamesList.end(), code) ==
          roomRecordDigitalNamesList.end())
        AddRoomEntry(room);
    } else {
      RemoveRoomEntry(room.name);
    }
  }
  if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomList(roomRecordList);
}

void PF_NetworkController::RefreshRoomList() {
  // With no list received yet, or an empty last one, the screen is left as it stands.
  if (allRooms.empty()) return;
  for (const RoomInfo& room : allRooms) {
    if (!MadeBy(room.name, vrParityString)) continue;
    if (room.removedFromList) RemoveRoomEntry(room.name);
    else AddRoomEntry(room);
  }
  if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowRoomList(roomRecordList);
}
