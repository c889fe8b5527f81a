#pragma once
// The network connection controller. So far only whether the match is played between two
// phones and which side this phone plays.
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class PF_NetworkController : public platform::Component,
                             public platform::SingleInstance<PF_NetworkController> {
 public:
  // The live controller, or nullptr before the multiplayer service is used.
  static PF_NetworkController* Instance() { return Get(); }

  bool isMultiplayerMatch = false;
  // The live controller says the match is played between two phones.
  static bool MultiplayerMatch() { return Get() && Get()->isMultiplayerMatch; }

  // A multiplayer match in which this phone's side bats (resp. bowls).
  bool IsMultiplayerAndBatting() const;
  bool IsMultiplayerAndBowling() const;
  // The live controller says this phone bowls in a two-phone match.
  static bool MultiplayerBowling() { return Get() && Get()->IsMultiplayerAndBowling(); }

  // ---- Leaving a match's room ----
  // This phone's connection dropped, or the other player left: the match is over for this phone.
  bool isInternetDisconnected = false;
  // The room service is not built yet, so leaving is only counted.
  int roomsLeft = 0;
  bool inRoom = false;
  bool InRoom() const { return inRoom; }
  void LeaveRoom() {
    ++roomsLeft;
    inRoom = false;
  }

  // ---- Connection to the service (not built yet: asking is only counted) ----
  bool connected = false;
  int connectsAsked = 0;
  bool IsConnected() const { return connected; }
  void Connect() { ++connectsAsked; }

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
};
