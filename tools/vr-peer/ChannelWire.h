#pragma once
// The phone-to-VR channel as the VR side speaks it: the template the phone network-creates, every
// wire name with its argument types in order, and the values of the six enumerations. Written from
// the channel's published table, not from the phone's code.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/net/NetTypes.h"

namespace vrwire {

inline constexpr std::string_view kTemplate = "CricketCommunicationsManager";
inline constexpr std::string_view kLobby = "Mob X VR";
inline constexpr char kVRSide = 'V';
inline constexpr char kPhoneSide = 'M';

struct Call {
  std::string_view name;
  std::vector<platform::net::NetType> types;
};

// The eighteen calls, in the channel's order.
const std::vector<Call>& Calls();
// The call of that name, or nullptr.
const Call* Find(std::string_view name);

namespace handedness {
inline constexpr std::int32_t kRightHanded = 0, kLeftHanded = 1;
}
namespace bowlerType {
inline constexpr std::int32_t kMediumFast = 0, kFast = 1, kLegSpin = 2, kOffSpin = 3;
}
namespace bowlingSide {
inline constexpr std::int32_t kOverTheWicket = 0, kAroundTheWicket = 1;
}
namespace outType {
inline constexpr std::int32_t kBowled = 0, kCatchOut = 1, kStumped = 2;
}
namespace matchOver {
inline constexpr std::int32_t kAllOut = 0, kOversFinished = 1, kCancelled = 2;
}

}  // namespace vrwire
