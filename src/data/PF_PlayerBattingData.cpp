/*
 * Turns one table row into batting attributes, cell by cell through TableCells, each with its own
 * fallback text.
 */
#include "data/PF_PlayerBattingData.h"

#include "data/PF_Constants.h"
#include "data/TableCells.h"

PF_PlayerBattingData::PF_PlayerBattingData(const PF_CSVReader::Row& row, std::string_view owner) {
  using C = PF_Constants;
  batsmanType = TableCells::Enumeration(row, C::BATSMAN_TYPE, "UNDEFINED", BatsmanType::UNDEFINED, owner);
  battingStyle = TableCells::Enumeration(row, C::BATTING_STYLE, "UNDEFINED", BattingStyle::UNDEFINED, owner);
  // Must be set before the four timing bounds, which multiply by it: a cell of 10.0 becomes a
  // bound of 9.5. The two shot power values below stay unscaled.
  timingMultiplier = 0.95f;
  minEarlyTiming = TableCells::Decimal(row, C::MIN_EARLY_TIMING, "0.0", owner) * timingMultiplier;
  maxEarlyTiming = TableCells::Decimal(row, C::MAX_EARLY_TIMING, "0.0", owner) * timingMultiplier;
  minLateTiming = TableCells::Decimal(row, C::MIN_LATE_TIMING, "0.0", owner) * timingMultiplier;
  maxLateTiming = TableCells::Decimal(row, C::MAX_LATE_TIMING, "0.0", owner) * timingMultiplier;
  minShotPower = TableCells::Decimal(row, C::MIN_SHOT_POWER, "0.0", owner);
  maxShotPower = TableCells::Decimal(row, C::MAX_SHOT_POWER, "0.0", owner);
}
