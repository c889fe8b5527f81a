#pragma once
// The network connection controller. So far only whether the match is played between two
// phones and which side this phone plays.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/net/NetTypes.h"

class PF_Player;

class PF_NetworkController : public platform::Component,
                             public platform::SingleInstance<PF_NetworkController> {
 public:
  // The live controller, or nullptr before the multiplayer service is used.
  static PF_NetworkController* Instance() { return Get(); }

  bool isMultiplayerMatch = false;

  // ---- The elevens in the players' properties ----
  // One player of the own eleven as the other phone reads him: the JSON of these three members.
  struct MultiplayerPlayerName {
    std::string playerName;
    int playerLevel = 0;
    std::string DisplayThisName;
    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("playerName", self.playerName);
      f("playerLevel", self.playerLevel);
      f("DisplayThisName", self.DisplayThisName);
    }
  };
  static constexpr int kElevenSize = 11;
  // The own eleven in networked order: batsmen, keepers, all-rounders, then bowlers, each in the
  // given order, with fresh current-match figures.
  std::vector<std::shared_ptr<PF_Player>> my_team;
  void FillTeamData(const std::vector<std::shared_ptr<PF_Player>>& players);
  // "0".."10" (one record each, my_team order) and "TeamName" of the first player.
  platform::net::PropertyTable TeamProperties() const;
  // The table with "GameLoaded" false, as the local player's properties.
  static void SetPlayerCustomProperties(platform::net::PropertyTable table);
  // The other player's eleven made from the roster, and its team name; empty (logged) when its
  // properties lack a record, hold a malformed one or name a player the roster does not have.
  struct OpponentSquad {
    std::string teamName;
    std::vector<std::shared_ptr<PF_Player>> players;
  };
  static OpponentSquad GetOpponentTeamSquad();
  // The live controller says the match is played between two phones.
  static bool MultiplayerMatch() { return Get() && Get()->isMultiplayerMatch; }

  // A multiplayer match in which this phone's side bats (resp. bowls).
  bool IsMultiplayerAndBatting() const;
  bool IsMultiplayerAndBowling() const;
  // The live controller says this phone bowls in a two-phone match.
  static bool MultiplayerBowling() { return Get() && Get()->IsMultiplayerAndBowling(); }
  static bool MultiplayerBatting() { return Get() && Get()->IsMultiplayerAndBatting(); }

  // ---- Leaving a match's room ----
  // This phone's connection dropped, or the other player left: the match is over for this phone.
  bool isInternetDisconnected = false;
  // The room service is not built yet, so leaving is only counted.
  int roomsLeft = 0;
  void LeaveRoom() { ++roomsLeft; }

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
};
