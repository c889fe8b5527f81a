#pragma once
// The user's eleven as one text under "SelectedTopEleven" in the encrypted store: each player's
// SingleplayerName as a JSON object followed by "*". A "*" inside a name is written as the JSON
// escape \u002a, so the text splits cleanly at its "*"s; reading also rejoins pieces that an
// unescaped "*" in a name split, and skips a damaged record while keeping the others.
#include <string>
#include <string_view>
#include <vector>

#include "data/PF_Player.h"
#include "data/SingleplayerName.h"

class SavedEleven {
 public:
  static SingleplayerName RecordOf(const PF_Player& player);
  static std::string Encode(const std::vector<SingleplayerName>& records);
  // The records in stored order; damaged ones (not a JSON object, no player or team name) are
  // left out with a warning.
  static std::vector<SingleplayerName> Decode(std::string_view text);

  // Replaces the stored eleven.
  static void Store(const PlayerList& eleven);
  // The stored eleven rebuilt by the player maker, in stored order; a record the roster cannot
  // rebuild is left out with a warning. Empty when nothing is stored or there is no player maker.
  static PlayerList Restore();
};
