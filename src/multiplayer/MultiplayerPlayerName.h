#pragma once
// One player of an eleven as it travels in a room player's properties: the roster name, the card
// level and the name shown, as one JSON object with these three members in this order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MultiplayerPlayerName {
 public:
  // The longest name a peer may send.
  static constexpr std::size_t kMaxText = 64;

  std::string playerName;
  std::int32_t playerLevel = 0;
  std::string DisplayThisName;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("playerName", self.playerName);
    f("playerLevel", self.playerLevel);
    f("DisplayThisName", self.DisplayThisName);
  }

  std::string ToJson() const;
  // Nothing for text that is not such an object, lacks a member, has one more, a name longer than
  // kMaxText or an empty roster name;
  // `error` says why.
  static std::optional<MultiplayerPlayerName> FromJson(std::string_view text, std::string& error);
};
