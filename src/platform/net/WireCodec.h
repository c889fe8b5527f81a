#pragma once
// The one encoder and decoder of the wire. Decoding checks everything a message carries (sizes,
// counts, value types, text encoding, finite numbers, known kinds, nothing left over), so what it
// returns is safe to act on; the same checks tell a sender whether a value may go out at all.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/WireMessages.h"

namespace platform::net {

class WireCodec {
 public:
  template <class M>
  struct Decoded {
    std::optional<M> message;
    std::string error;          // why nothing was decoded
    bool otherVersion = false;  // the packet is of another protocol version
  };

  static std::vector<std::uint8_t> Encode(const wire::ClientMessage& message);
  static std::vector<std::uint8_t> Encode(const wire::ServerMessage& message);
  static Decoded<wire::ClientMessage> DecodeClient(std::span<const std::uint8_t> packet);
  static Decoded<wire::ServerMessage> DecodeServer(std::span<const std::uint8_t> packet);

  // A name: 1 to kMaxName bytes of UTF-8 without control characters (empty only where allowed).
  static bool ValidName(std::string_view name, bool allowEmpty = false);
  // A string value: up to kMaxText bytes of UTF-8.
  static bool ValidText(std::string_view text);
  static bool ValidValue(const NetValue& value);
  static bool ValidValues(const std::vector<NetValue>& values);
  // Within the key count and the encoded size one player may hold.
  static bool ValidProperties(const PropertyTable& table);
};

}  // namespace platform::net
