/*
 * Builds the tuning values from table rows and lets one row be replaced while the program runs.
 * Each row passes through the row constructor into allConfigurations, in table order. The
 * constructor from plain numbers makes a value that OverrideConf can put in place of a stored row,
 * after copying over the fields that belong to the table.
 */
#include "data/PF_GameConfigurations.h"

#include "data/TableCells.h"
#include "platform/Log.h"

namespace {

// Empty parts are kept, so "A++B" gives "A", "" and "B", and "A+" gives "A" and "". Without the
// early return, an empty cell would give a list with one empty name.
std::vector<std::string> SplitAtPlus(const std::string& cell) {
  std::vector<std::string> parts;
  if (cell.empty()) return parts;
  for (std::size_t start = 0;;) {
    const auto end = cell.find('+', start);
    parts.push_back(cell.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

PF_GameConfigurations::Configurations::Configurations(const PF_CSVReader::Row& row) {
  constexpr std::string_view owner = "game configuration";
  auto decimal = [&](std::string_view column) {
    // No column has a default: a cell that is empty or does not parse is reported under the owner
    // text and reads as 0.
    return TableCells::Decimal(row, column, std::nullopt, owner);
  };
  auto whole = [&](std::string_view column) {
    return TableCells::WholeNumber(row, column, std::nullopt, owner);
  };
  shotPowerPercentageAtAnimationSpeed1X = decimal("shotPowerPercentageAtAnimationSpeed1X");
  shotMaxPowerAtFastFramePercentage = decimal("shotMaxPowerAtFastFramePercentage");
  maxAnimSpeed = decimal("maxAnimSpeed");
  earlyTimingPercentage = decimal("earlyTimingPercentage");
  lateTimingPercentage = decimal("lateTimingPercentage");
  powerMultiplier = decimal("powerMultiplier");
  minBounce = decimal("minBounce");
  maxBounce = decimal("maxBounce");
  minSpeed = decimal("minSpeed");
  maxSpeed = decimal("maxSpeed");
  minSwing = decimal("minSwing");
  maxSwing = decimal("maxSwing");
  versionNumber = whole("versionNumber");
  maxSkillLevel = whole("maxSkillLevel");
  maxShotHeight = decimal("maxShotHeight");
  availableTeams = SplitAtPlus(TableCells::RequiredText(row, "availableTeams", owner));
  shortTeamNames = SplitAtPlus(TableCells::RequiredText(row, "shortTeamNames", owner));
}

// Twelve of the thirteen arguments are easy to swap unnoticed, since all are plain floats. The
// shot height is passed seventh, before the bounce values, although its member is declared after
// the swing values.
PF_GameConfigurations::Configurations::Configurations(float shotPower1X, float shotMaxPowerFast,
                                                      float animSpeed, float earlyTiming, float lateTiming,
                                                      float power, float shotHeight, float bounceMin,
                                                      float bounceMax, float speedMin, float speedMax,
                                                      float swingMin, float swingMax)
    : shotPowerPercentageAtAnimationSpeed1X(shotPower1X),
      shotMaxPowerAtFastFramePercentage(shotMaxPowerFast),
      maxAnimSpeed(animSpeed),
      earlyTimingPercentage(earlyTiming),
      lateTimingPercentage(lateTiming),
      powerMultiplier(power),
      minBounce(bounceMin),
      maxBounce(bounceMax),
      minSpeed(speedMin),
      maxSpeed(speedMax),
      minSwing(swingMin),
      maxSwing(swingMax),
      versionNumber(0),
      maxSkillLevel(5),
      maxShotHeight(shotHeight) {}

PF_GameConfigurations::PF_GameConfigurations(const std::vector<PF_CSVReader::Row>& rows) {
  allConfigurations.reserve(rows.size());
  for (const auto& row : rows) allConfigurations.emplace_back(row);
}

void PF_GameConfigurations::OverrideConf(int index, Configurations configuration) {
  // The sign is tested before the cast, because a negative index cast to size_t would turn into a
  // huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= allConfigurations.size()) {
    platform::Log::Message("configuration row {} does not exist; nothing is overridden", index);
    return;
  }
  Configurations& stored = allConfigurations[static_cast<std::size_t>(index)];
  // Copied into the new value first, because the assignment below overwrites the whole row. With a
  // stored versionNumber of 7 and an incoming 0, the row still has 7 afterwards.
  configuration.versionNumber = stored.versionNumber;
  configuration.maxSkillLevel = stored.maxSkillLevel;
  configuration.availableTeams = stored.availableTeams;
  // The element is assigned in place, so a pointer from Current() stays valid and sees the new
  // values when index is 0.
  stored = std::move(configuration);
}
