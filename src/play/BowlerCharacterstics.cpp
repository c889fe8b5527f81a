/*
 * Turns a bowler's configured minimum and maximum into playable values. A getter builds a Range
 * whose step is the width of one card level, picks a centre in it, and most spread that centre at
 * random before clamping. AssignBowlerData has to run first, because the getters read the player
 * and the card level it stores; with no player they return 0.
 */
#include "play/BowlerCharacterstics.h"

#include <algorithm>

#include "data/CurrentMatchTeam.h"
#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "data/PlayerCharacteristics.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"

float BowlerCharacterstics::Range::Clamp(float x) const {
  // std::clamp is undefined when the low bound exceeds the high one, so the bounds are put in
  // order first.
  return std::clamp(x, std::min(min, max), std::max(min, max));
}

void BowlerCharacterstics::AssignBowlerData(const std::shared_ptr<PF_Player>& bowlerData) {
  // A null player is stored as well: the values then fall to 0, while bowlerCardLevel keeps its
  // last value.
  bowlerPlayerData = bowlerData;
  // He bowls at the level of the skill card he holds.
  if (bowlerData) bowlerCardLevel = bowlerData->_playerAttributes.playerLevel;
  if (auto* looks = object().GetComponentInChildren<PlayerCharacteristics>(true))
    looks->SetAllPlayerCharacteristics(bowlerData);
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->SetKeeperPlayerCharacterstics();
  const MatchController* match = MatchController::Instance();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  if (FielderManager* field = FielderManager::Instance(); field && bowling)
    field->SetFieldersPlayerCharacterstics(bowling->Playing11);
}

float BowlerCharacterstics::SkillLevels() const {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto* config = roster ? roster->gameConfigurations.Current() : nullptr;
  const int levels = config ? config->maxSkillLevel : 0;
  if (levels > 0) return static_cast<float>(levels);
  // The fallback of 1 keeps the divisions in MakeRange and LevelBase away from zero; the flag
  // limits the warning to one per bowler object.
  if (!warnedSkillLevel_) {
    platform::Log::Warning("game configuration: maxSkillLevel {} is not positive; reading it as 1", levels);
    warnedSkillLevel_ = true;
  }
  return 1;
}

BowlerCharacterstics::Range BowlerCharacterstics::MakeRange(float min, float max) const {
  return {min, max, (max - min) / SkillLevels()};
}

BowlerCharacterstics::Range BowlerCharacterstics::SpeedRange() const {
  if (!bowlerPlayerData) return {};
  const auto& data = bowlerPlayerData->playerBowlingData;
  return MakeRange(data.minSpeed, data.maxSpeed);
}

float BowlerCharacterstics::LevelBase(const Range& r, bool divided) const {
  const float level = static_cast<float>(bowlerCardLevel);
  // For a range of 10 to 20 and card level 3 of 5, the divided form gives 10 + 10 x 0.6 = 16.
  return r.min + (r.max - r.min) * (divided ? level / SkillLevels() : level);
}

float BowlerCharacterstics::Spread(const Range& r, float centre) {
  const float half = r.step * 0.5f;
  // At an edge of the range the clamp cuts half the spread: with maximum 20 and step 2 the draw
  // runs from 19 to 21, and whatever exceeds 20 becomes 20.
  return r.Clamp(platform::Random::Range(centre - half, centre + half));
}

float BowlerCharacterstics::GetRandomSpeedForLevelInterval() const {
  const Range r = SpeedRange();
  return Spread(r, LevelBase(r, true));
}

float BowlerCharacterstics::GetRandomSwingForLevelInterval() const {
  if (!bowlerPlayerData) return 0;
  const auto& data = bowlerPlayerData->playerBowlingData;
  const Range r = MakeRange(data.minSwing, data.maxSwing);
  return Spread(r, LevelBase(r, true));
}

float BowlerCharacterstics::GetRandomBounceFactorForLevelInterval() const {
  if (!bowlerPlayerData) return 0;
  const auto& data = bowlerPlayerData->playerBowlingData;
  const Range r = MakeRange(data.minBounceFactor, data.maxBounceFactor);
  return Spread(r, LevelBase(r, false));
}

float BowlerCharacterstics::GetFastestRandomSpeedForBowler() const {
  const Range r = SpeedRange();
  return Spread(r, r.max);
}

float BowlerCharacterstics::GetLowestRandomSpeedForBowler() const {
  const Range r = SpeedRange();
  return Spread(r, r.min);
}

float BowlerCharacterstics::GetBowlerSpeedForLevelInterval(float multiplier) const {
  const Range r = SpeedRange();
  // With a range of 10 to 20, level 3 of 5 and so step 2, an empty meter gives 17 and a full one
  // 19; at level 5 the base is already 20 and the clamp holds it there.
  return r.Clamp(r.step * multiplier + LevelBase(r, true) + r.step * 0.5f);
}

float BowlerCharacterstics::GetCurrentBowlSpeed(float fillerValue) const {
  // The meter scales the base by 0.5 when empty and by about 1.21 when full.
  return (fillerValue * 0.714285f + 0.5f) * LevelBase(SpeedRange(), false);
}
