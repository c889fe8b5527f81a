#pragma once
// Small shared helpers of the match flow and the menus.
#include <string>

#include "data/PF_PlayerBowlingData.h"

class UtilityMethods {
 public:
  // "RF", "LF", "RFM", "LFM", "OS" or "LS"; empty for UNDEFINED.
  static std::string ReturnBasicBowlerType(PF_PlayerBowlingData::BowlerType type);
  // Shows a non-video interstitial when `percent` is at least a whole number drawn from 0 to 99.
  static void ShowAdnovaInterstitial_NoVideo(int percent);
  // Whether the over just closed calls for a drinks break (by mode, overs and balls faced).
  static bool ShowDrinksBreak();
};
