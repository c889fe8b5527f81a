/*
 * Reads a bowler's stored totals and derives figures from them on request. Best figures are split
 * out of one text record, while economy and average are integer divisions guarded against a zero
 * divisor.
 */
#include "data/BowlerData.h"

std::string BowlerData::GetBestBowlingFigures(std::string_view key, std::string_view playerName) {
  // With "0/0" as the fallback, a bowler without a record still has both fields to split.
  return CareerStore::GetString(Player_Stats::StatsKey(key, playerName), "0/0");
}

bool BowlerData::SetBestBowlingFigures(std::string_view key, std::string_view playerName,
                                       std::string_view value) {
  return SetKeyValue(key, playerName, value);
}

int BowlerData::GetBowlerBestFigureRuns(std::string_view bowlerName) {
  // A record of "24/3" gives 24 here and 3 for the wickets.
  return CareerStore::RecordField(GetBestBowlingFigures(key_bestFigures, bowlerName), '/', 0, 0);
}

int BowlerData::GetBowlerBestFigureWickets(std::string_view bowlerName) {
  return CareerStore::RecordField(GetBestBowlingFigures(key_bestFigures, bowlerName), '/', 1, 0);
}

float BowlerData::GetBowlerEconomy(std::string_view bowlerName) {
  // Balls of an unfinished over drop out but their runs still count: 20 balls and 25 runs make 3
  // overs and 25 / 3 = 8, returned as 8.0.
  const int overs = GetKeyValue<int>(key_ballsDelivered, bowlerName) / 6;
  if (overs <= 0) return 0.0f;
  return static_cast<float>(GetKeyValue<int>(key_runsGiven, bowlerName) / overs);
}

float BowlerData::GetBowlerAverage(std::string_view bowlerName) {
  const int wickets = GetKeyValue<int>(key_wickets, bowlerName);
  if (wickets <= 0) return 0.0f;
  return static_cast<float>(GetKeyValue<int>(key_ballsDelivered, bowlerName) / wickets);
}
