#pragma once
// What a rewarded video pays once watched to its end.
#include <cstdint>

enum class AdRewardType : std::int32_t {
  none = -1,
  pakcage1 = 0,
  package2 = 1,
  package3 = 2,
  freeballs = 3,
  continueToPlay = 4,
  doubleReward = 5,
  fiveOvers = 6,
  fullInnings = 7,
  continueToQuickMultiPlay = 8,
  continueToChallengeAFriend = 9,
  doubleRewardPlayerLeft = 10,
  dailyRewardClaim = 11
};
