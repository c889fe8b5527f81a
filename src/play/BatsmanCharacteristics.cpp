/*
 * Turns a player's batting ranges and his card level into the numbers on this component. Both
 * overloads end in SetDataForLevel, which also hands the player to the appearance component found
 * under the parent object; the name overload first looks him up in the shared backend data.
 */
#include "play/BatsmanCharacteristics.h"

#include "data/PF_BackendData.h"
#include "data/PlayerCharacteristics.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace {
// Not clamped: for a range of 10 to 30, level 0 gives 10, level 1 gives 30 and level 2 gives 50.
float AtLevel(float min, float max, float level) {
  return min + (max - min) * level;
}
}  // namespace

void BatsmanCharacteristics::SetDataForLevel() {
  // Runs before the checks below, so the looks are passed on even when there is no player or
  // configuration row.
  if (const platform::SceneObject* parent = object().parent())
    if (auto* looks = parent->GetComponentInChildren<PlayerCharacteristics>(true))
      looks->SetAllPlayerCharacteristics(batsmanPlayerData);
  const PF_BackendData* backend = PF_BackendData::GetSharedInstance();
  const PF_GameConfigurations::Configurations* c = backend ? backend->gameConfigurations.Current() : nullptr;
  if (!batsmanPlayerData) return;
  if (!c) {
    platform::Log::Warning("batsman skills: no game configuration; values kept");
    return;
  }
  const PF_PlayerBattingData& bd = batsmanPlayerData->playerBattingData;
  const float level = static_cast<float>(batsmanCardLevel);
  earlyTimingPercentage = AtLevel(bd.minEarlyTiming, bd.maxEarlyTiming, level) * c->earlyTimingPercentage;
  lateTimingPercentage = AtLevel(bd.minLateTiming, bd.maxLateTiming, level) * c->lateTimingPercentage;
  powerMultiplier = AtLevel(bd.minShotPower, bd.maxShotPower, level);
  shotPowerPercentageAtAnimationSpeed1X = c->shotPowerPercentageAtAnimationSpeed1X;
  shotMaxPowerAtFastFramePercentage = c->shotMaxPowerAtFastFramePercentage;
  maxAnimSpeed = c->maxAnimSpeed;
}

void BatsmanCharacteristics::OverLoadBatsmanData(const std::shared_ptr<PF_Player>& player) {
  batsmanPlayerData = player;
  // He bats at the level of the skill card he holds.
  if (player) batsmanCardLevel = player->_playerAttributes.playerLevel;
  SetDataForLevel();
}

// With no backend the player becomes null: batsmanPlayerData is cleared while the level and the
// skill values stay.
void BatsmanCharacteristics::OverLoadBatsmanData(std::string_view teamName, std::string_view playerName) {
  const PF_BackendData* backend = PF_BackendData::GetSharedInstance();
  OverLoadBatsmanData(backend ? backend->GetPlayerData(teamName, playerName) : nullptr);
}
