#pragma once
// A batsman model's skill values, read by the shot choice: how early and how late he may be and
// still hit, how much power his strokes get and how fast a stroke may be driven. They come from
// the player's batting ranges at the model's card level (0 the minimum, 1 the maximum, higher
// beyond it) and the first row of the game configuration table.
//
// Without a player or a configuration row the values stay as they are (a warning for the row).
#include <memory>
#include <string_view>

#include "data/PF_Player.h"
#include "platform/Component.h"

class BatsmanCharacteristics : public platform::Component {
 public:
  float shotPowerPercentageAtAnimationSpeed1X = 75;
  float shotMaxPowerAtFastFramePercentage = 25;
  float maxAnimSpeed = 32;
  float earlyTimingPercentage = 50;
  float lateTimingPercentage = 50;
  float powerMultiplier = 20;
  std::shared_ptr<PF_Player> batsmanPlayerData;
  int batsmanCardLevel = 0;

  void SetDataForLevel();
  // The player becomes the model's batsman, at his own card level.
  void OverLoadBatsmanData(const std::shared_ptr<PF_Player>& player);
  void OverLoadBatsmanData(std::string_view teamName, std::string_view playerName);
};
