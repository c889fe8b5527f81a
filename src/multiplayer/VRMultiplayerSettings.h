#pragma once
// The mobile-versus-VR room screen as far as the network controller reaches it: the page it is
// told to show (room select with or without an error, or the start page in state 0 to 2), the
// failure of a join, and the VR rooms offered.
#include <string>
#include <vector>

#include "multiplayer/PF_NetworkController.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class VRMultiplayerSettings : public platform::Component, public platform::SingleInstance<VRMultiplayerSettings> {
 public:
  static VRMultiplayerSettings* Instance() { return Get(); }

  enum class Page { None, RoomSelect, StartMatch };
  Page page = Page::None;
  std::string errorMessage;
  std::string roomName;
  int startState = 0;
  std::vector<PF_NetworkController::RoomEntry> rooms;

  void ShowRoomSelectScreen(bool showError, const std::string& message);
  void ShowStartMatchScreen(const std::string& name, int state);
  void OnJoinRoomFailed(const std::string& message);
  void ShowRoomList(const std::vector<PF_NetworkController::RoomEntry>& entries) { rooms = entries; }

 protected:
  void OnCreate() override { ClaimInstance(); }
};
