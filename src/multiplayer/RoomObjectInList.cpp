/*
 * Keeps one list entry's room and its displayed name, and on a click copies that name into the
 * room id input field of the multiplayer settings, if both exist.
 */
#include "multiplayer/RoomObjectInList.h"

#include "hud/ScreenParts.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void RoomObjectInList::SetRoomInfo(const platform::net::RoomInfo& roomInfo, const std::string& rdn) {
  room_info = roomInfo;
  roomDigitalName = rdn;
  ScreenParts::Write(titleText, rdn);
}

// The field's own change event runs the screen's code check.
void RoomObjectInList::OnClick() const {
  VRMultiplayerSettings* vr = PF_NetworkController::vrMultiplayerSettings();
  if (vr && vr->roomIdInputField) vr->roomIdInputField->SetText(roomDigitalName);
}
