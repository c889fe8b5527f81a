#pragma once
// One batsman's figures in the innings in progress; all zero, false or None when new.
#include <string>

#include "data/MatchTypes.h"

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
  ::WicketType WicketType = ::WicketType::None;
  // Catcher, thrower or keeper involved in the dismissal.
  std::string FielderInvolved;
  // The bowler credited with the dismissal.
  std::string BowledBy;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("foursHit", self.foursHit);
    f("sixesHit", self.sixesHit);
    f("runScored", self.runScored);
    f("BallsFaced", self.BallsFaced);
    f("hasDismissed", self.hasDismissed);
    f("isOnStrike", self.isOnStrike);
    f("isOnCrease", self.isOnCrease);
    f("hasPlayedinnings", self.hasPlayedinnings);
    f("hasScoredThirty", self.hasScoredThirty);
    f("hasScoredFifty", self.hasScoredFifty);
    f("hasScoredHundred", self.hasScoredHundred);
    f("WicketType", self.WicketType);
    f("FielderInvolved", self.FielderInvolved);
    f("BowledBy", self.BowledBy);
  }
};
