#pragma once
// The gameplay tuning table, one Configurations value per row in row order. Every reader uses
// the first row.
#include <string>
#include <vector>

#include "data/PF_CSVReader.h"

class PF_GameConfigurations {
 public:
  // One row; a value type. Each field reads the cell whose column name equals the field's name.
  struct Configurations {
    float shotPowerPercentageAtAnimationSpeed1X = 0;
    float shotMaxPowerAtFastFramePercentage = 0;
    float maxAnimSpeed = 0;
    float earlyTimingPercentage = 0;
    float lateTimingPercentage = 0;
    float powerMultiplier = 0;
    float minBounce = 0, maxBounce = 0;
    float minSpeed = 0, maxSpeed = 0;
    float minSwing = 0, maxSwing = 0;
    int versionNumber = 0;
    int maxSkillLevel = 0;
    float maxShotHeight = 0;
    // The teams offered in the menus, in menu order: the cell split at every "+". An empty cell
    // gives an empty list.
    std::vector<std::string> availableTeams;
    std::vector<std::string> shortTeamNames;

    Configurations() = default;
    explicit Configurations(const PF_CSVReader::Row& row);
    // The developer panel's thirteen values; versionNumber 0, maxSkillLevel 5, no team lists.
    Configurations(float shotPowerPercentageAtAnimationSpeed1X, float shotMaxPowerAtFastFramePercentage,
                   float maxAnimSpeed, float earlyTimingPercentage, float lateTimingPercentage,
                   float powerMultiplier, float maxShotHeight, float minBounce, float maxBounce,
                   float minSpeed, float maxSpeed, float minSwing, float maxSwing);
  };

  std::vector<Configurations> allConfigurations;

  PF_GameConfigurations() = default;
  explicit PF_GameConfigurations(const std::vector<PF_CSVReader::Row>& rows);

  // Replaces row `index`, keeping that row's versionNumber, maxSkillLevel and availableTeams; an
  // index outside the table changes nothing.
  void OverrideConf(int index, Configurations configuration);
  // The row every reader uses (the first), or nullptr for an empty table.
  const Configurations* Current() const { return allConfigurations.empty() ? nullptr : &allConfigurations.front(); }
};
