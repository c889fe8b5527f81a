#pragma once
// The phone's one connection to the multiplayer service and all its matchmaking: the connection
// with the game version, the three lobbies, room creation and joins, the VR room list, the own
// eleven published as player properties and the opponent's read back, and what the menu, a match
// and the VR screen do when the connection or the opponent goes. It hears the service's callbacks
// and hands their results to the online set-up screens. Kept across scene loads; a second one
// destroys itself. Whatever a peer sends is checked before it is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PF_Player.h"
#include "match/MatchController.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/SingleInstance.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace platform::net {
class NetClient;
}

class QuickMatchMultiplayerSetting;
class ChallengeMultiplayerSettings;
class VRMultiplayerSettings;
class MultiplayerPlayerName;

class PF_NetworkController : public platform::Component,
                             public platform::SingleInstance<PF_NetworkController>,
                             public platform::net::NetCallbacks {
 public:
  enum class PF_NetworkState { None = 0, Connecting = 1, Connected = 2, Disconnecting = 3, Disconnected = 4 };

  static constexpr std::string_view kQuickMatchLobby = "QuickMatches";
  static constexpr std::string_view kChallengeLobby = "ChallengeFriend";
  static constexpr std::string_view kVRLobby = "Mob X VR";
  static constexpr std::string_view kTeamNameKey = "TeamName";
  static constexpr std::string_view kGameLoadedKey = "GameLoaded";
  static constexpr int kElevenSize = 11;

  // The live controller, or nullptr before the menu made one.
  static PF_NetworkController* Instance() { return Get(); }

  bool isMultiplayerMatch = false;
  int maxPlayersPerRoom = 2;
  bool allowRandomJoin = false;
  bool createOnFailedToJoin = false;
  // The own eleven in networked order.
  PlayerList my_team;
  bool isConnecting = false;
  std::string gameVersion = "1.1";
  PF_NetworkState currentNetworkState = PF_NetworkState::Disconnected;
  // This phone's connection dropped, or the other player left: the match is over for this phone.
  bool isInternetDisconnected = false;
  // The VR lobby's last room list, as delivered.
  std::vector<platform::net::RoomInfo> allRooms;
  std::string vrParityString = "V";
  std::string mobParityString = "M";
  bool joinQuickMatch_Lobby = false;
  bool joinChallengeFriend_Lobby = false;
  bool joinVRMultiMode_Lobby = false;
  bool isChallengeFriend = false;
  bool isVRMultiMode = false;
  // The template the VR message channel is network-created from.
  std::string dataManagerTemplate = CricketCommunicationsManager::kTemplate;
  // The channel this phone made last; empty once its object has gone.
  platform::Handle<CricketCommunicationsManager> cricketCommunicationScript;

  // The set-up screens of the scene shown, or nullptr.
  static QuickMatchMultiplayerSetting* quickMatchMultiplayerSetting();
  static ChallengeMultiplayerSettings* challengeMultiplayerSettings();
  static VRMultiplayerSettings* vrMultiplayerSettings();

  // The live controller says the match is played between two phones.
  static bool MultiplayerMatch() { return Get() && Get()->isMultiplayerMatch; }
  // A multiplayer match in which this phone's side bats (resp. bowls).
  bool IsMultiplayerAndBatting() const;
  bool IsMultiplayerAndBowling() const;
  // The live controller says this phone bowls in a two-phone match.
  static bool MultiplayerBowling() { return Get() && Get()->IsMultiplayerAndBowling(); }
  static bool MultiplayerBatting() { return Get() && Get()->IsMultiplayerAndBatting(); }

  // ---- The service ----
  // The client every call goes through: the runtime's own unless one was given.
  platform::net::NetClient& Client();
  void UseClient(platform::net::NetClient& client);
  // Whether the live controller's client is welcomed by the service.
  static bool IsConnected();

  // Nothing while the client is connected or on its way.
  static void Connect();
  // Seconds the menu waits before it connects again when `failedInARow` tries in a row have not
  // reached the service: at once after a lost connection or a first failed try, then doubling
  // from 1 s, at most kLongestReconnectPause.
  static constexpr double kLongestReconnectPause = 30.0;
  static double ReconnectPause(int failedInARow);
  void DisconnectSkylane();
  static void JoinOrCreateQuickMatch();
  static void JoinChallengeLobby();
  static void JoinVRLobby();
  void JoinLobbyOnAutoConnect();
  static void CreateChallengeMatchRoom();
  static void CreateVRMatchRoom();
  static void JoinRoomChallange(const std::string& roomID);
  void JoinRoomVRMulti(const std::string& roomID_digital);
  static void LeaveRoom();
  // The menu has started: a queue a match left paused runs again, and that match's room is left.
  void ReturnToMenu();
  static void SetPlayerCustomProperties(platform::net::PropertyTable table);
  bool IsMaster() const;
  // Raises event 4 with a Statement of the message, to everyone, the sender too.
  void Speak(const std::string& message);

  // Empties my_team and refills it from the eleven in networked order, with fresh counters.
  void FillTeamData(const PlayerList& players);
  // The menu's eleven in line-up order, published as the local player's properties.
  static PlayerList PublishMenuEleven();
  // The own eleven as player properties: one record per player of `team`, then the team name.
  static platform::net::PropertyTable TeamProperties(const PlayerList& team);

  // What one room player's properties say of its eleven; `error` tells why nothing came of them.
  struct ElevenReading {
    std::string teamName;
    std::vector<MultiplayerPlayerName> players;
    std::string error;
    bool ok() const { return error.empty(); }
  };
  static ElevenReading ReadEleven(const platform::net::PropertyTable& properties);
  // The read eleven's players made from the roster; empty (logged) when one is not in it.
  static PlayerList MakeEleven(const ElevenReading& reading);
  // The other player's eleven, handed to the screen of the current mode.
  void GetOpponentTeamSquad();

  // ---- The VR message channel ----
  // Network-creates the channel at the origin and keeps it; nothing (logged) outside a room.
  void SpawnCommunicationChannel();
  CricketCommunicationsManager* GetCricketCommScript() const { return cricketCommunicationScript.get(); }

  // ---- The VR room list ----
  struct RoomEntry {
    platform::net::RoomInfo room_info;
    std::string code;
  };
  // Entries of the VR screen, and their 7-character codes, in the same order.
  std::vector<RoomEntry> roomRecordList;
  std::vector<std::string> roomRecordDigitalNamesList;
  void RefreshRoomList();
  // The name of a room this phone creates in VR mode: seven digits and "M", none of allRooms'.
  std::string NewVRRoomName() const;
  static std::string NewChallengeRoomName();

  // ---- The service's callbacks ----
  void OnConnectedToMaster() override;
  void OnDisconnected(platform::net::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<platform::net::RoomInfo>& rooms) override;
  void OnJoinRandomFailed(platform::net::NetFailure failure, const std::string& message) override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(platform::net::NetFailure failure, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(platform::net::NetFailure failure, const std::string& message) override;
  void OnPlayerEnteredRoom(const platform::net::Player& player) override;
  void OnPlayerLeftRoom(const platform::net::Player& player) override;
  void OnLeftRoom() override;
  void OnEvent(const platform::net::NetEvent& event) override;

  // In the match scene, while a networked match is not decided: the other player leaving ends it
  // as a win for this phone (MatchData.MP_OtherPlayerLeftMatch), this phone's connection ending
  // as a loss (MP_MyInternetDisconnected). Either waits for this phone's ball in play to be
  // counted, at most kHeldEndSeconds; a match that ball (or the last over's close) decides shows
  // its result instead. The first of the two heard is the one shown.
  static void OpponentLeftInMatch();
  static void DisconnectedInMatch();

  // Real seconds an end waits for this phone's ball. Every call the other phone sent before it
  // went has arrived, so the ball plays out at its own pace: the keeper's wait for a verdict
  // (10 s) and then the runs, the throw and the pause before the count fit well inside. Short
  // enough that an opponent who vanished mid-ball, whose ball waits on calls that never come, does
  // not keep the player from the forfeit screen for long.
  static constexpr double kHeldEndSeconds = 25.0;
  struct HeldEndView {
    bool declared = false;
    bool ballBeingPlayed = false;
    bool lastOverBowled = false;
    bool overSummaryOpen = false;
    double heldSeconds = 0;
  };
  enum class HeldEndStep { Wait, ResultStands, CloseOverSummary, Interrupt };
  // What a held end does next, seen from the match.
  static HeldEndStep NextHeldEndStep(const HeldEndView& view);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void RegisterMethods(platform::MethodTable& table) const override;
  void OnFrame() override;

 private:
  void ReconnectFromMenu();
  void Reconnect();
  void ClearJoinFlags();
  void JoinWishedLobby();
  std::string RoomName() const;
  void ShowChallengeStart(bool masterState, int masterValue, int otherValue);
  // The VR start screen once this phone joined a room, or the other side entered it.
  void ShowVRStart(bool otherEntered);
  void AddRoomEntry(const platform::net::RoomInfo& room);
  void RemoveRoomEntry(const std::string& roomName);
  void RemoveEntryAt(std::size_t index);

  enum class HeldEnd { OpponentLeft, Disconnected };
  void HoldMatchEnd(HeldEnd end);
  HeldEndView ViewOfHeldEnd() const;
  void StepHeldMatchEnd();

  platform::net::NetClient* client_ = nullptr;
  std::optional<HeldEnd> heldEnd_;
  double heldSince_ = 0;
  // Connection tries in a row that ended before the service was reached.
  int failedConnects_ = 0;
};
