// The editor's pure steps: the rules of a finished eleven, the default eleven by batting order,
// the line-up order handed to the match and the check of a new name.
#include <algorithm>
#include <array>
#include <cctype>

#include "menus/GameMenuManager.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as much of b as a is long.
  // The unsigned char parameters keep std::tolower defined for bytes above 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

// Returns the first broken rule, or null for a finished team. With 4 bowlers and no captain only
// the bowler message appears.
const char* GameMenuManager::BrokenTeamRule(const ElevenCounts& counts) {
  if (counts.bowlers < 5) return "You need atleast 5 bowlers to complete the team.";
  if (counts.batsmen < 5) return "You need atleast 5 batsmen to complete the team.";
  if (counts.keepers < 1) return "You need atleast 1 wicket keeper to complete the team.";
  if (counts.captains < 1) return "You must have a captain to complete the team.";
  return nullptr;
}

PlayerList GameMenuManager::BestElevenByBattingOrder(const PlayerList& squad) {
  std::array<std::shared_ptr<PF_Player>, kElevenSize> places;
  // A later player with the same order replaces the earlier one, and gaps close up: orders 0, 2, 2
  // give two players, the first and the third.
  for (const auto& player : squad)
    if (player && player->battingOrder >= 0 && player->battingOrder < kElevenSize)
      places[static_cast<std::size_t>(player->battingOrder)] = player;
  PlayerList eleven;
  for (const auto& player : places)
    if (player) eleven.push_back(player);
  return eleven;
}

const char* GameMenuManager::RenameRefusal(const PlayerList& eleven, const PF_Player& renamed, std::string_view name) {
  if (name.find_first_not_of(" \t") == std::string_view::npos) return "empty";
  // The player's own name is accepted before the others are compared, so a change of case alone is
  // no clash.
  if (SameIgnoringCase(name, renamed.DisplayThisName)) return nullptr;
  for (const auto& player : eleven)
    if (player && SameIgnoringCase(name, player->DisplayThisName)) return "taken";
  return nullptr;
}
