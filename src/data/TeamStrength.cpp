/*
 * Turns players' minimum and maximum figures into ratings by interpolating each at a card level
 * and weighting the results. Mean averages a per-player rating over a list, and RateTeam finds a
 * team in the roster and applies one of those means to one of its default lists. Nothing is
 * cached, so a changed card level shows in the next rating taken at the players' own levels.
 */
#include "data/TeamStrength.h"

#include "data/PF_BackendData.h"

namespace {

// Tells LevelOf to read the player's own card level; it lies outside the levels 0 to 3, so it
// cannot clash with a real one.
constexpr int kOwnLevel = -1;

// Level 0 gives low and level 3 gives high, the 3 matching NumOfUpgradesAllowed; from 0.6 to 0.9,
// level 2 gives 0.8. Levels outside 0 to 3 are not clamped and run past the ends.
float Lerp(float low, float high, int level) {
  return low + (high - low) / 3.0f * static_cast<float>(level);
}

int LevelOf(const PF_Player& player, int level) {
  return level == kOwnLevel ? player._playerAttributes.playerLevel : level;
}

// sum / (count x 100) x 100, as the menus' bars have it; 0 for an empty list.
template <class Strength>
float Mean(const PlayerList& players, int level, Strength strength, bool percent) {
  if (players.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& player : players)
    if (player) sum += strength(*player, LevelOf(*player, level));
  // Null entries add nothing to the sum but still count here, so ten players rated 50 and one null
  // give 500 / 11, about 45.5.
  const auto count = static_cast<float>(players.size());
  return percent ? sum / (count * 100.0f) * 100.0f : sum / count;
}

const PF_Team* Team(std::string_view teamName) {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->GetTeamData(teamName).get() : nullptr;
}

// A roster team's rating by one of its lists; 0 for a team the roster lacks.
float RateTeam(std::string_view teamName, PlayerList PF_Team::*list, float (*rate)(const PlayerList&)) {
  const PF_Team* team = Team(teamName);
  return team ? rate(team->*list) : 0.0f;
}

}  // namespace

float TeamStrength::PlayerBattingStrength(const PF_Player& player, int level) {
  const auto& b = player.playerBattingData;
  // The weights 33, 33 and 34 add up to 100, so ranges that all top out at 1 rate 100 at level 3.
  return 33.0f * Lerp(b.minEarlyTiming, b.maxEarlyTiming, level) +
         33.0f * Lerp(b.minLateTiming, b.maxLateTiming, level) +
         34.0f * Lerp(b.minShotPower, b.maxShotPower, level);
}

float TeamStrength::PlayerBowlingStrength(const PF_Player& player, int level) {
  const auto& b = player.playerBowlingData;
  return 33.0f * Lerp(b.minBounceFactor, b.maxBounceFactor, level) +
         33.0f * Lerp(b.minSpeed, b.maxSpeed, level) + 34.0f * Lerp(b.minSwing, b.maxSwing, level);
}

float TeamStrength::PlayerFieldingStrength(const PF_Player&, int level) {
  return Lerp(0.6f, 0.9f, level) * 100.0f;
}

float TeamStrength::PlayerCombineStrength(const PF_Player& player, int level) {
  if (player.isBatsman && !player.isBowler && !player.isWicketKeeper)
    return PlayerBattingStrength(player, level);
  if (player.isBowler && !player.isBatsman && !player.isWicketKeeper)
    return PlayerBowlingStrength(player, level);
  // Keepers are settled before the all-rounder test, so one who also bats and bowls gets his
  // batting rating alone, not the mean.
  if (player.isWicketKeeper) return PlayerBattingStrength(player, level);
  if (player.IsAllRounder())
    return (PlayerBattingStrength(player, level) + PlayerBowlingStrength(player, level)) / 2.0f;
  return 0.0f;
}

float TeamStrength::teamCombinedStrength(const PlayerList& players) {
  return Mean(players, kOwnLevel, PlayerCombineStrength, false);
}

float TeamStrength::teamCombinedWithFullStrength(const PlayerList& players) {
  // The highest level is passed for the whole list, so the players' own card levels are neither
  // read nor changed.
  return Mean(players, NumOfUpgradesAllowed, PlayerCombineStrength, false);
}

float TeamStrength::teamBattingStrength(const PlayerList& players) {
  return Mean(players, kOwnLevel, PlayerBattingStrength, true);
}

float TeamStrength::teamBowlingStrength(const PlayerList& players) {
  return Mean(players, kOwnLevel, PlayerBowlingStrength, true);
}

float TeamStrength::teamFieldingStrength(const PlayerList& players) {
  return Mean(players, kOwnLevel, PlayerFieldingStrength, true);
}

float TeamStrength::teamBattingWithFullStrength(const PlayerList& players) {
  return Mean(players, NumOfUpgradesAllowed, PlayerBattingStrength, true);
}

float TeamStrength::teamBowlingWithFullStrength(const PlayerList& players) {
  return Mean(players, NumOfUpgradesAllowed, PlayerBowlingStrength, true);
}

float TeamStrength::teamFieldingWithFullStrength(const PlayerList& players) {
  return Mean(players, NumOfUpgradesAllowed, PlayerFieldingStrength, true);
}

float TeamStrength::teamCombinedStrength(const PlayerList& players, int level) {
  // The new level stays on the shared player objects after the call; the mean below then reads it
  // back as each player's own level.
  for (const auto& player : players)
    if (player) player->_playerAttributes.playerLevel = level;
  return teamCombinedStrength(players);
}

void TeamStrength::FillTeamLists(const PlayerList& players) {
  for (const auto& player : players) {
    if (!player) continue;
    // These three roles exclude one another, while the keeper test stands apart, so a keeper who
    // bats lands in two lists. Entries are appended to what the lists already hold.
    if (player->isBatsman && player->isBowler)
      AllrounderList.push_back(player);
    else if (player->isBatsman)
      batsmenList.push_back(player);
    else if (player->isBowler)
      bowlersList.push_back(player);
    if (player->isWicketKeeper) wicketKeeperList.push_back(player);
  }
}

float TeamStrength::GetTeamCombinedStrength(std::string_view teamName) {
  // The parameter type of RateTeam picks the one-argument overload of teamCombinedStrength; the
  // overload that overwrites card levels does not fit it.
  return RateTeam(teamName, &PF_Team::defaultTopeEleven, teamCombinedStrength);
}

float TeamStrength::GetTeamCombinedWithFullStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultTopeEleven, teamCombinedWithFullStrength);
}

float TeamStrength::GetTeamBattingStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultBestBatsmenList, teamBattingStrength);
}

float TeamStrength::GetTeamBattingFullStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultBestBatsmenList, teamBattingWithFullStrength);
}

float TeamStrength::GetTeamBowlingStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultBestBowlersList, teamBowlingStrength);
}

float TeamStrength::GetTeamBowlingWithFullStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultBestBowlersList, teamBowlingWithFullStrength);
}

float TeamStrength::GetTeamFielingStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultTopeEleven, teamFieldingStrength);
}

float TeamStrength::GetTeamFielingWithFullStrength(std::string_view teamName) {
  return RateTeam(teamName, &PF_Team::defaultTopeEleven, teamFieldingWithFullStrength);
}
