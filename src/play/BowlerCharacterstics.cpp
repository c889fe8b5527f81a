#include "play/BowlerCharacterstics.h"

#include <algorithm>

#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "platform/Random.h"

namespace {
constexpr int kLevels = 4;

struct Band {
  float lo, hi;
};

Band LevelBand(float min, float max, int level) {
  const int l = std::clamp(level, 0, kLevels - 1);
  const float width = (max - min) / kLevels;
  return {min + width * static_cast<float>(l), min + width * static_cast<float>(l + 1)};
}
}  // namespace

void BowlerCharacterstics::AssignBowlerData(const std::shared_ptr<PF_Player>& bowler) {
  bowlerPlayerData = bowler;
  if (bowler) bowlerCardLevel = bowler->_playerAttributes.playerLevel;
}

float BowlerCharacterstics::GetRandomSwingForLevelInterval() const {
  if (!bowlerPlayerData) return 0;
  const auto& data = bowlerPlayerData->playerBowlingData;
  const Band band = LevelBand(data.minSwing, data.maxSwing, bowlerCardLevel);
  return platform::Random::Range(band.lo, band.hi);
}

float BowlerCharacterstics::GetRandomSpeedForLevelInterval() const {
  if (!bowlerPlayerData) return 0.5f;
  const auto& data = bowlerPlayerData->playerBowlingData;
  // The fastest values are the smallest: the top level draws from the low end.
  const Band band = LevelBand(data.minSpeed, data.maxSpeed, kLevels - 1 - bowlerCardLevel);
  return platform::Random::Range(band.lo, band.hi);
}

float BowlerCharacterstics::GetFastestRandomSpeedForBowler() const {
  return GetRandomSpeedForLevelInterval();
}

float BowlerCharacterstics::GetLowestRandomSpeedForBowler() const {
  if (!bowlerPlayerData) return 0.75f;
  const float slowest = bowlerPlayerData->playerBowlingData.maxSpeed;
  return platform::Random::Range(slowest, std::min(1.0f, slowest + 0.3f));
}

float BowlerCharacterstics::GetRandomBounceFactorForLevelInterval() const {
  if (!bowlerPlayerData) return 0;
  const auto& data = bowlerPlayerData->playerBowlingData;
  const Band band = LevelBand(data.minBounceFactor, data.maxBounceFactor, bowlerCardLevel);
  return platform::Random::Range(band.lo, band.hi);
}

float BowlerCharacterstics::GetBowlerSpeedForLevelInterval(float fill) const {
  if (!bowlerPlayerData) return 1.0f - std::clamp(fill, 0.0f, 1.0f);
  const auto& data = bowlerPlayerData->playerBowlingData;
  return std::clamp(data.maxSpeed - fill * (data.maxSpeed - data.minSpeed), data.minSpeed, data.maxSpeed);
}

float BowlerCharacterstics::GetCurrentBowlSpeed(float fill) const {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto* config = roster ? roster->gameConfigurations.Current() : nullptr;
  if (!config) return 0;
  const float points =
      config->maxSpeed - GetBowlerSpeedForLevelInterval(fill) * (config->maxSpeed - config->minSpeed);
  return SpeedMph(points) * kKmhPerMph;
}
