#pragma once
// Taking up a saved match: the facts of where it stood and the plan of how it goes on, the input
// and the output of the resumption's decision.
#include <cstdint>

#include "data/MatchGates.h"

// Where the saved match stood, as the decision reads it.
struct ResumeFacts {
  bool fiveDay = false;
  // The batting side's legal balls, runs and wickets.
  int balls = 0, runs = 0, wickets = 0;
  int totalOvers = 0;
  bool lastInnings = false;
  bool firstInning = false;
  // The last ball took a wicket.
  bool wicket = false;
  // The next batsman, the next bowler had been chosen.
  bool bat = false, bowl = false;
  bool userBats = false, userBowls = false;
  bool declared = false, inningsCompleteForSave = false, inningsCompleteTick = false, sessionTick = false;
  bool sessionBoundary = false;
  bool dayFive = false;
};
enum class ResumeChoice : std::int32_t {
  None,
  BatsmanBefore,
  BatsmanAfter,
  BowlerAfter,
  OpenerBefore,
  OpenerAfter
};
enum class ResumePanel : std::int32_t { None, InningsBreak, FiveDayInningsEnd };
struct ResumePlan {
  // The row of the decision that matched (1-based); 0 for the fallback of a state no row knows.
  int row = 0;
  bool freshStart = false;
  bool basics = false;
  bool nextBall = false;
  BlockerMenus gate = BlockerMenus::bm_None;
  ResumeChoice choice = ResumeChoice::None;
  ResumePanel panel = ResumePanel::None;
  bool allowReset = false;
  // The second innings saved before its first ball: the break is shown again.
  bool replayInningsChange = false;
};
