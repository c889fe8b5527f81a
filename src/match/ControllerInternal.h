#pragma once
// Helpers the delivery controller's sources share: the bowler type, the configured speeds and the
// match controller.

#include "data/PF_BackendData.h"
#include "data/PF_GameConfigurations.h"
#include "match/Controller.h"
#include "match/MatchController.h"

namespace controller_internal {

using BowlerType = PF_PlayerBowlingData::BowlerType;

inline const PF_GameConfigurations::Configurations* Config() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->gameConfigurations.Current() : nullptr;
}

// A speed value v as points to the stumps (a larger v is faster); `fallback` with no configuration.
inline float SpeedPoints(float v, float fallback) {
  const auto* config = Config();
  return config ? config->maxSpeed - v * (config->maxSpeed - config->minSpeed) : fallback;
}

inline MatchController* Match() {
  return MatchController::Get();
}

}  // namespace controller_internal
