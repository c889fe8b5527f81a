/*
 * Reads and writes the user's career values, each under a key made from the current match mode,
 * the value's name and an optional suffix. StatsKey builds that key in one shared buffer, and the
 * accessors hand it straight to the store. The mode is looked up on each call, so changing the
 * menus' match mode sends later reads and writes to another set of values. Most accessors are
 * pairs sharing a name: without an argument they read the store and refresh a member copy, with
 * one they write the store and leave the copy as it was. Figures and milestones are text records,
 * from which the number getters pick one field.
 */
#include "data/Player_Stats.h"

#include <algorithm>

#include "menus/MenuModesController.h"

namespace {

// Splits at the slash into 0 runs and 0 wickets, so the number getters work before any figure has
// been stored.
constexpr std::string_view kFiguresDefault = "0/0";
// GetFastetMileStoneBalls reads the part before the first plus sign, so a milestone not yet
// reached gives -1, which cannot be a real count of balls.
constexpr std::string_view kMilestoneDefault = "-1+abc+def";

}  // namespace

// Returns a copy for callers that keep the key, as the view from StatsKey lasts only until the
// next key is built.
std::string Player_Stats::GetStatsSaveKey(std::string_view key, std::string_view suffix) {
  return std::string(StatsKey(key, suffix));
}

// The buffer only grows: a key is copied into its start, with no bookkeeping of its length.
std::string_view Player_Stats::StatsKey(std::string_view key, std::string_view suffix) {
  // One buffer serves all calls, so the next call overwrites the key returned by the last one and
  // may move it in memory. Use a key before building another, stay on one thread, and do not pass
  // a returned view back in as key or suffix.
  static std::string stored;
  const MatchMode mode = MenuModesController::matchMode;
  // One-day values have no prefix; other modes put their enum name in front. With the name "T20",
  // "_matchesPlayed" becomes "T20_matchesPlayed", 17 characters instead of 14. Changing the prefix
  // or the order of the parts would cut the screen off from values already stored.
  const std::string_view prefix = mode == MatchMode::ODI ? std::string_view() : EnumNames<MatchMode>::Name(mode);
  const std::size_t size = prefix.size() + key.size() + suffix.size();
  if (stored.size() < size) stored.resize(size);
  // Taken after the resize, which may move the characters.
  char* out = stored.data();
  out = std::copy(prefix.begin(), prefix.end(), out);
  out = std::copy(key.begin(), key.end(), out);
  std::copy(suffix.begin(), suffix.end(), out);
  // The view ends at size, not at the end of the buffer: when a 14-character key follows one of
  // 17, three old characters remain behind it. For the same reason the key must not be used as a
  // null-terminated string.
  return {stored.data(), size};
}

std::string Player_Stats::GetBestBowlingFigures(std::string_view key) {
  return CareerStore::GetString(StatsKey(key), kFiguresDefault);
}

// Replaces the stored figures without comparing them, so the caller decides whether the new ones
// are better. The result is true on every path and tells nothing about the store.
bool Player_Stats::SetBestBowlingFigures(std::string_view key, std::string_view value) {
  CareerStore::Set(StatsKey(key), value);
  return true;
}

// The team name is joined to the key as it stands, with no separator or change of case, so reader
// and writer must spell the team identically.
std::string Player_Stats::GetHighestRunsWRTTeam(std::string_view key, std::string_view teamName) {
  return CareerStore::GetString(StatsKey(key, teamName), kFiguresDefault);
}

bool Player_Stats::SetHighestRunsWRTTeam(std::string_view key, std::string_view teamName,
                                         std::string_view value) {
  CareerStore::Set(StatsKey(key, teamName), value);
  return true;
}

// Gives the whole record, with its plus signs; GetFastetMileStoneBalls takes the ball count out of
// it.
std::string Player_Stats::GetFastetMileStone(std::string_view key) {
  return CareerStore::GetString(StatsKey(key), kMilestoneDefault);
}

void Player_Stats::SetFastetMileStone(std::string_view key, std::string_view value) {
  CareerStore::Set(StatsKey(key), value);
}

// Stores a bare number, which GetFastetMileStoneBallsOnly reads back. SetFastetMileStone writes
// text under the same key, so a given milestone has to keep to one of the two forms.
void Player_Stats::SetFastetMileStoneBalls(std::string_view key, int value) {
  CareerStore::Set(StatsKey(key), value);
}

int Player_Stats::GetFastetMileStoneBallsOnly(std::string_view key) {
  return GetKeyValue<int>(key);
}

// Runs are field 0 and wickets field 1: a stored "187/6" gives 187 here and 6 from the wickets
// getter.
int Player_Stats::GetRunsofHighestRunsWRTTeam(std::string_view key, std::string_view teamName) {
  return CareerStore::RecordField(GetHighestRunsWRTTeam(key, teamName), '/', 0, 0);
}

int Player_Stats::GetWicketsofHighestRunsWRTTeam(std::string_view key, std::string_view teamName) {
  return CareerStore::RecordField(GetHighestRunsWRTTeam(key, teamName), '/', 1, 0);
}

// Bowling figures also put the runs first, so "23/4" means 23 runs for 4 wickets.
int Player_Stats::GetBowlerBestFigureRuns() {
  return CareerStore::RecordField(GetBestBowlingFigures(key_bestBowllingFigures), '/', 0, 0);
}

int Player_Stats::GetBowlerBestFigureWickets() {
  return CareerStore::RecordField(GetBestBowlingFigures(key_bestBowllingFigures), '/', 1, 0);
}

// A record that starts with "18+" gives 18, and the default record gives -1.
int Player_Stats::GetFastetMileStoneBalls(std::string_view key) {
  return CareerStore::RecordField(GetFastetMileStone(key), '+', 0, -1);
}

// Goes to the store on each call; copy only records the last value read and is no cache. After a
// mode change it still holds the previous mode's number until the next read. A counter that was
// never stored reads as 0.
int Player_Stats::ReadInt(std::string_view key, int& copy) {
  copy = platform::SecurePrefs::GetInt(StatsKey(key), 0);
  return copy;
}

std::string Player_Stats::ReadString(std::string_view key, std::string& copy) {
  copy = CareerStore::GetString(StatsKey(key), "");
  return copy;
}

int Player_Stats::MatchesPlayed() {
  return ReadInt(key_matchesPlayed, _matchesPlayed);
}
// Takes the new total, not an increment. From 12 matches, MatchesPlayed(MatchesPlayed() + 1)
// stores 13, while _matchesPlayed stays at 12 until the next read.
void Player_Stats::MatchesPlayed(int value) {
  CareerStore::Set(StatsKey(key_matchesPlayed), value);
}

int Player_Stats::MatchesWon() {
  return ReadInt(key_matchesWon, _matchesWon);
}
void Player_Stats::MatchesWon(int value) {
  CareerStore::Set(StatsKey(key_matchesWon), value);
}

int Player_Stats::MatchesLost() {
  return ReadInt(key_matchesLost, _matchesLost);
}
void Player_Stats::MatchesLost(int value) {
  CareerStore::Set(StatsKey(key_matchesLost), value);
}

// The member is named for all time, but the total belongs to the current match mode, because the
// key carries its prefix.
int Player_Stats::TotalSixexHit() {
  return ReadInt(key_totalSixesHit, _allTimeSixesHit);
}
void Player_Stats::TotalSixexHit(int value) {
  CareerStore::Set(StatsKey(key_totalSixesHit), value);
}

int Player_Stats::TotalFoursHit() {
  return ReadInt(key_totalFoursHit, _allTimeFoursHit);
}
void Player_Stats::TotalFoursHit(int value) {
  CareerStore::Set(StatsKey(key_totalFoursHit), value);
}

int Player_Stats::ExtrasScored() {
  return ReadInt(key_extrasScored, _allTimeExtrasScored);
}
void Player_Stats::ExtrasScored(int value) {
  CareerStore::Set(StatsKey(key_extrasScored), value);
}

int Player_Stats::ExtrasGiven() {
  return ReadInt(key_extrasGiven, _allTimeExtrasGiven);
}
void Player_Stats::ExtrasGiven(int value) {
  CareerStore::Set(StatsKey(key_extrasGiven), value);
}

int Player_Stats::Wickets() {
  return ReadInt(key_wickets, _WicketsScored);
}
void Player_Stats::Wickets(int value) {
  CareerStore::Set(StatsKey(key_wickets), value);
}

int Player_Stats::RunsGiven() {
  return ReadInt(key_runsGiven, _runsGiven);
}
void Player_Stats::RunsGiven(int value) {
  CareerStore::Set(StatsKey(key_runsGiven), value);
}

int Player_Stats::RunsScored() {
  return ReadInt(key_runsScored, _runsScored);
}
void Player_Stats::RunsScored(int value) {
  CareerStore::Set(StatsKey(key_runsScored), value);
}

// Thirties, fifties and centuries are independent counters. Storing one does not adjust the
// others, so the caller settles whether an innings of 60 also counts as a thirty.
int Player_Stats::Thirties() {
  return ReadInt(key_thirtiesScored, _thirtiesScored);
}
void Player_Stats::Thirties(int value) {
  CareerStore::Set(StatsKey(key_thirtiesScored), value);
}

int Player_Stats::Fifties() {
  return ReadInt(key_fiftiesScored, _fiftiesScored);
}
void Player_Stats::Fifties(int value) {
  CareerStore::Set(StatsKey(key_fiftiesScored), value);
}

int Player_Stats::Centuries() {
  return ReadInt(key_hundredsScored, _hundredsScored);
}
void Player_Stats::Centuries(int value) {
  CareerStore::Set(StatsKey(key_hundredsScored), value);
}

int Player_Stats::BallsDelivered() {
  return ReadInt(key_ballsDelivered, _ballsDelivered);
}
void Player_Stats::BallsDelivered(int value) {
  CareerStore::Set(StatsKey(key_ballsDelivered), value);
}

int Player_Stats::BallsPlayed() {
  return ReadInt(key_ballsPlayed, _ballsPlayed);
}
void Player_Stats::BallsPlayed(int value) {
  CareerStore::Set(StatsKey(key_ballsPlayed), value);
}

int Player_Stats::InningsPlayed() {
  return ReadInt(key_inningsPlayed, _inningsPlayed);
}
void Player_Stats::InningsPlayed(int value) {
  CareerStore::Set(StatsKey(key_inningsPlayed), value);
}

int Player_Stats::WicketsLost() {
  return ReadInt(key_wicketsLost, _wicketsLost);
}
void Player_Stats::WicketsLost(int value) {
  CareerStore::Set(StatsKey(key_wicketsLost), value);
}

int Player_Stats::Catches() {
  return ReadInt(key_catchesExecuted, _catchesExecuted);
}
void Player_Stats::Catches(int value) {
  CareerStore::Set(StatsKey(key_catchesExecuted), value);
}

int Player_Stats::CatchesDropped() {
  return ReadInt(key_catchesDropped, _catchesDropped);
}
void Player_Stats::CatchesDropped(int value) {
  CareerStore::Set(StatsKey(key_catchesDropped), value);
}

int Player_Stats::RunoutsExecuted() {
  return ReadInt(key_runoutsExecuted, _runoutsExecuted);
}
void Player_Stats::RunoutsExecuted(int value) {
  CareerStore::Set(StatsKey(key_runoutsExecuted), value);
}

// A whole number, whereas MultiplayerHighestRunsScored is text; each must be read with the type it
// was written in.
int Player_Stats::HighestRunsScored() {
  return ReadInt(key_highestRunsScored, _highestRunsScored);
}
// A lower score would replace a higher one, so compare before calling.
void Player_Stats::HighestRunsScored(int value) {
  CareerStore::Set(StatsKey(key_highestRunsScored), value);
}

// The multiplayer counters have keys of their own, so storing them leaves MatchesPlayed,
// MatchesWon and MatchesLost unchanged. The mode prefix applies to them as well.
int Player_Stats::MultiplayerMatchesPlayed() {
  return ReadInt(key_multiplayerMatchesPlayed, _multiplayerMatchesPlayed);
}
void Player_Stats::MultiplayerMatchesPlayed(int value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesPlayed), value);
}

int Player_Stats::MultiplayerMatchesWon() {
  return ReadInt(key_multiplayerMatchesWon, _multiplayerMatchesWon);
}
void Player_Stats::MultiplayerMatchesWon(int value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesWon), value);
}

int Player_Stats::MultiplayerMatchesLost() {
  return ReadInt(key_multiplayerMatchesLost, _multiplayerMatchesLost);
}
void Player_Stats::MultiplayerMatchesLost(int value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesLost), value);
}

// Reads the record as text. If it was stored as a bare number by SetFastetMileStoneBalls,
// GetFastetMileStoneBallsOnly is the matching reader.
std::string Player_Stats::FastestThirtyPlayed() {
  return ReadString(key_fastest30, _fastestThirty);
}
void Player_Stats::FastestThirtyPlayed(std::string_view value) {
  CareerStore::Set(StatsKey(key_fastest30), value);
}

std::string Player_Stats::FastestFiftyPlayed() {
  return ReadString(key_fastest50, _fastestFifty);
}
void Player_Stats::FastestFiftyPlayed(std::string_view value) {
  CareerStore::Set(StatsKey(key_fastest50), value);
}

std::string Player_Stats::FastestCenteuryPlayed() {
  return ReadString(key_fastest100, _fastestCentury);
}
void Player_Stats::FastestCenteuryPlayed(std::string_view value) {
  CareerStore::Set(StatsKey(key_fastest100), value);
}

// Same key as the one behind GetBowlerBestFigureRuns, but without kFiguresDefault when nothing is
// stored.
std::string Player_Stats::BestBowllingFigure() {
  return ReadString(key_bestBowllingFigures, _bestBowlingFigures);
}
void Player_Stats::BestBowllingFigure(std::string_view value) {
  CareerStore::Set(StatsKey(key_bestBowllingFigures), value);
}

std::string Player_Stats::BestBattingFigure() {
  return ReadString(key_bestBattingFigures, _bestBattingFigures);
}
void Player_Stats::BestBattingFigure(std::string_view value) {
  CareerStore::Set(StatsKey(key_bestBattingFigures), value);
}

std::string Player_Stats::MultiplayerHighestRunsScored() {
  return ReadString(key_multiplayerHighestRunsScored, _multiplayerHighestRunsScored);
}
void Player_Stats::MultiplayerHighestRunsScored(std::string_view value) {
  CareerStore::Set(StatsKey(key_multiplayerHighestRunsScored), value);
}

// No team name is added to the key here, so this is a single text per mode and not the record of
// one team.
std::string Player_Stats::MatchesPlayedWRTTeam() {
  return ReadString(key_matchesPlayedWRTTeam, _matchesPlayedWRTTeam);
}
void Player_Stats::MatchesPlayedWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_matchesPlayedWRTTeam), value);
}

std::string Player_Stats::MatchesWonWRTTeam() {
  return ReadString(key_matchesWonWRTTeam, _matchesWonWRTTeam);
}
void Player_Stats::MatchesWonWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_matchesWonWRTTeam), value);
}

std::string Player_Stats::MatchesLostWRTTeam() {
  return ReadString(key_matchesLostWRTTeam, _matchesLostWRTTeam);
}
void Player_Stats::MatchesLostWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_matchesLostWRTTeam), value);
}

// Apart from the records of GetHighestRunsWRTTeam: a team name on the end makes a different key,
// so neither accessor sees what the other's setter stored for a team.
std::string Player_Stats::HighestRunsScoredWRTTeam() {
  return ReadString(key_highestRunsScoredWRTTeam, _highestRunsScoredWRTTeam);
}
void Player_Stats::HighestRunsScoredWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_highestRunsScoredWRTTeam), value);
}

std::string Player_Stats::MultiplayerMatchesPlayedWRTTeam() {
  return ReadString(key_multiplayerMatchesPlayedWRTTeam, _multiplayerMatchesPlayedWRTTeam);
}
void Player_Stats::MultiplayerMatchesPlayedWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesPlayedWRTTeam), value);
}

std::string Player_Stats::MultiplayerMatchesWonWRTTeam() {
  return ReadString(key_multiplayerMatchesWonWRTTeam, _multiplayerMatchesWonWRTTeam);
}
void Player_Stats::MultiplayerMatchesWonWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesWonWRTTeam), value);
}

std::string Player_Stats::MultiplayerMatchesLostWRTTeam() {
  return ReadString(key_multiplayerMatchesLostWRTTeam, _multiplayerMatchesLostWRTTeam);
}
void Player_Stats::MultiplayerMatchesLostWRTTeam(std::string_view value) {
  CareerStore::Set(StatsKey(key_multiplayerMatchesLostWRTTeam), value);
}

// Read as a float because the setter stores one, so it cannot go through ReadInt. Gives 0 until a
// six has been recorded.
float Player_Stats::LongestSixHit() {
  _longestSixHit = platform::SecurePrefs::GetFloat(StatsKey(key_longestSixHit), 0.0f);
  return _longestSixHit;
}
// Stores the value without comparing it to the current record, so the caller checks that the new
// six is longer.
void Player_Stats::LongestSixHit(float value) {
  CareerStore::Set(StatsKey(key_longestSixHit), value);
}
