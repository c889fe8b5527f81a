#pragma once
// The skill values of a bowler model. Each value lies in the bowler's own range for one quantity,
// placed by his card level L out of the configuration's highest level S and spread at random by
// half a level step; the delivery controller maps a speed value v onto the configured points as
// maxSpeed - v x (maxSpeed - minSpeed), so a larger v is a faster ball.
#include <memory>

#include "platform/Component.h"

class PF_Player;

class BowlerCharacterstics : public platform::Component {
 public:
  int bowlerCardLevel = 0;
  std::shared_ptr<PF_Player> bowlerPlayerData;

  // Makes the player the current bowler, at his own card level, and dresses the fielding side.
  void AssignBowlerData(const std::shared_ptr<PF_Player>& bowlerData);
  void LoadBowlerData() {}
  float GetRandomSpeedForLevelInterval() const;
  float GetRandomSwingForLevelInterval() const;
  float GetRandomBounceFactorForLevelInterval() const;
  // Speeds around the top and the bottom of the bowler's range.
  float GetFastestRandomSpeedForBowler() const;
  float GetLowestRandomSpeedForBowler() const;
  // The speed for a power meter fill of 0 to 1: half to one and a half steps above the level base.
  float GetBowlerSpeedForLevelInterval(float multiplier) const;
  // The delivery's nominal bowling speed for a meter fill; never clamped.
  float GetCurrentBowlSpeed(float fillerValue) const;
  // The speed read-out of a delivery with this many points to the stumps.
  static float SpeedMph(float points) { return 116.75f - 0.662f * points; }
  static constexpr float kKmhPerMph = 1.60934f;

  struct Range {
    float min = 0, max = 0;
    float step = 0;  // one card level's width
    float Clamp(float x) const;
  };

 private:
  // The highest card level of the configuration, at least 1.
  float SkillLevels() const;
  Range SpeedRange() const;
  Range MakeRange(float min, float max) const;
  // min + range x L / S, or min + range x L where the level is not divided.
  float LevelBase(const Range& r, bool divided) const;
  static float Spread(const Range& r, float centre);
  mutable bool warnedSkillLevel_ = false;
};
