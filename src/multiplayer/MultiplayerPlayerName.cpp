/*
 * Turns one player record into JSON text and back; reading is strict, so a peer's text gives
 * either a complete record with a non-empty playerName or nothing, with the reason in error.
 */
#include "multiplayer/MultiplayerPlayerName.h"

#include "platform/Json.h"

std::string MultiplayerPlayerName::ToJson() const { return platform::Json::ToText(*this); }

std::optional<MultiplayerPlayerName> MultiplayerPlayerName::FromJson(std::string_view text, std::string& error) {
  MultiplayerPlayerName record;
  platform::Json::Rules rules;
  rules.everyMember = true;
  rules.maxText = kMaxText;
  const auto result = platform::Json::FromText(text, record, rules);
  if (!result.ok) {
    error = result.error;
    return std::nullopt;
  }
  if (record.playerName.empty()) {
    error = "playerName: empty";
    return std::nullopt;
  }
  return record;
}
