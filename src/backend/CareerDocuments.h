#pragma once
// The career store's side of the backend's statistics documents: a mode's section of the user
// document or of a team document filled from the store (the current match mode's keys), or filed
// into it. The section's sub-dictionaries are written into as they are and never created, so a
// field the game does not name goes back as it came. Filing takes only whole numbers that fit 32
// bits (and texts for the three fastest-milestone players); any other value is left out, and
// counted, so a server cannot put a value of the wrong kind into the store.
#include <string>
#include <string_view>

#include "menus/MatchMode.h"
#include "platform/Json.h"

class CareerDocuments {
 public:
  using Json = platform::Json::Value;

  // Longer texts are not filed: no player's name comes near it.
  static constexpr std::size_t kMaxTextBytes = 256;

  // The mode's section: the document itself for ODI, else the dictionary under the mode's name;
  // nullptr when there is none (or the document is not a dictionary).
  static Json* Section(Json& document, MatchMode mode);

  // The user's figures, the three totals (single plus multiplayer) and nothing of the wallet.
  static void FillUserSection(Json& section);
  // The wallet's gold balls and trophies as "currency_ball" and "currency_trophies".
  static void FillWallet(Json& section);
  // The team's totals, its single- and multiplayer figures and each of "players_data" by "name".
  static void FillTeamSection(Json& section, std::string_view teamName);

  // Stores the section's figures; its three totals become the sums of what was stored. The number
  // of values left out.
  static int FileUserSection(Json& section);
  // Stores the team's single- and multiplayer figures and each player's; the players' fastest
  // milestones and longest six become 0 in the document. The number of values left out.
  static int FileTeamSection(Json& section, std::string_view teamName);
};
