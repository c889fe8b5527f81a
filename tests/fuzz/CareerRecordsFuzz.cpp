// Composite career records ("runs/wickets", "balls+player+team") and the names in their keys,
// stored and read back through the encrypted store of a temporary data folder. Input: a mode
// byte, then line-separated pieces: figures, a player or team name, a per-team record, a
// milestone, and three counts.
#include <string>
#include <string_view>

#include "data/BowlerData.h"
#include "data/NumberText.h"
#include "data/Player_Stats.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "menus/MenuModesController.h"
#include "platform/SecurePrefs.h"

namespace {

std::string_view NextLine(std::string_view& rest) {
  const auto end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

}  // namespace

CRICKET_FUZZ_TARGET(CareerRecords) {
  fuzz::UseTemporaryDataFolder();
  std::string_view rest = fuzz::Text(data, size);
  if (rest.empty()) return;
  MenuModesController::matchMode = static_cast<MatchMode>(static_cast<unsigned char>(rest.front()) % 4);
  rest.remove_prefix(1);
  const std::string_view figures = NextLine(rest);
  const std::string_view name = NextLine(rest);
  const std::string_view teamRecord = NextLine(rest);
  const std::string_view milestone = NextLine(rest);
  auto count = [&] { return NumberText::ParseWholeNumber(NextLine(rest)).value_or(0); };

  Player_Stats::SetBestBowlingFigures(Player_Stats::key_bestBowllingFigures, figures);
  fuzz::Expect(Player_Stats::GetBestBowlingFigures(Player_Stats::key_bestBowllingFigures) == figures,
               "a record reads back as stored");
  Player_Stats::GetBowlerBestFigureRuns();
  Player_Stats::GetBowlerBestFigureWickets();

  Player_Stats::SetHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, name, teamRecord);
  fuzz::Expect(
      Player_Stats::GetHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, name) == teamRecord,
      "any team name keys its own record");
  Player_Stats::GetRunsofHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, name);
  Player_Stats::GetWicketsofHighestRunsWRTTeam(Player_Stats::key_highestRunsScoredWRTTeam, name);

  Player_Stats::SetFastetMileStone(Player_Stats::key_fastest50, milestone);
  Player_Stats::GetFastetMileStoneBalls(Player_Stats::key_fastest50);

  BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, name, figures);
  BowlerData::SetKeyValue(BowlerData::key_ballsDelivered, name, count());
  BowlerData::SetKeyValue(BowlerData::key_runsGiven, name, count());
  BowlerData::SetKeyValue(BowlerData::key_wickets, name, count());
  BowlerData::GetBowlerBestFigureRuns(name);
  BowlerData::GetBowlerBestFigureWickets(name);
  BowlerData::GetBowlerEconomy(name);
  BowlerData::GetBowlerAverage(name);

  // Forgets every value, so the store stays small over many inputs.
  platform::SecurePrefs::DeleteAll();
}
