#pragma once
// One batsman's figures in the innings in progress; all zero, false or None when new.
#include <string>

#include "match/MatchController.h"

class CM_BattingStats {
 public:
  int foursHit = 0;
  int sixesHit = 0;
  int runScored = 0;
  int BallsFaced = 0;
  bool hasDismissed = false;
  bool isOnStrike = false;
  bool isOnCrease = false;
  bool hasPlayedinnings = false;
  bool hasScoredThirty = false;
  bool hasScoredFifty = false;
  bool hasScoredHundred = false;
  MatchController::WicketType WicketType = MatchController::WicketType::None;
  // Catcher, thrower or keeper involved in the dismissal.
  std::string FielderInvolved;
  // The bowler credited with the dismissal.
  std::string BowledBy;
};
