#pragma once
// The skill values of a bowler model: random swing, speed and bounce values for the bowler's card
// level, each within the bowler's own minimum and maximum. The range is cut into one band per card
// level (0 to 3); a higher level draws from a higher band of swing and bounce and from a faster
// (lower) band of speed, where a speed value v gives max - v x (max - min) points per delivery.
#include <memory>

#include "platform/Component.h"

class PF_Player;

class BowlerCharacterstics : public platform::Component {
 public:
  int bowlerCardLevel = 0;
  std::shared_ptr<PF_Player> bowlerPlayerData;

  void AssignBowlerData(const std::shared_ptr<PF_Player>& bowler);
  float GetRandomSwingForLevelInterval() const;
  float GetRandomSpeedForLevelInterval() const;
  // The fast end of the level's speed band, and a pace bowler's slow ball beyond his slowest.
  float GetFastestRandomSpeedForBowler() const;
  float GetLowestRandomSpeedForBowler() const;
  float GetRandomBounceFactorForLevelInterval() const;
  // A full meter gives the bowler's fastest speed value, an empty one his slowest.
  float GetBowlerSpeedForLevelInterval(float fill) const;
  // The speed shown for a meter fill, km/h.
  float GetCurrentBowlSpeed(float fill) const;
  // The speed read-out of a delivery with this many points to the stumps.
  static float SpeedMph(float points) { return 116.75f - 0.662f * points; }
  static constexpr float kKmhPerMph = 1.60934f;
};
