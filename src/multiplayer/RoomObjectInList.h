#pragma once
// One entry of the VR room list: it shows the room's seven-digit code, and a tap on it puts the
// code into the room screen's join field, as if the player had typed it.
#include <string>

#include "platform/Component.h"
#include "platform/net/NetTypes.h"

namespace platform::ui {
class Text;
}

class RoomObjectInList : public platform::Component {
 public:
  platform::ui::Text* titleText = nullptr;
  platform::net::RoomInfo room_info;
  std::string roomDigitalName;

  void SetRoomInfo(const platform::net::RoomInfo& roomInfo, const std::string& rdn);
  void OnClick() const;
};
