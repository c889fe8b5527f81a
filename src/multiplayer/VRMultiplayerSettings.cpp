#include "multiplayer/VRMultiplayerSettings.h"

void VRMultiplayerSettings::ShowRoomSelectScreen(bool showError, const std::string& message) {
  page = Page::RoomSelect;
  errorMessage = showError ? message : std::string();
}

void VRMultiplayerSettings::ShowStartMatchScreen(const std::string& name, int state) {
  page = Page::StartMatch;
  roomName = name;
  startState = state;
}

void VRMultiplayerSettings::OnJoinRoomFailed(const std::string& message) { ShowRoomSelectScreen(true, message); }
