#pragma once
// The scoreboard controller of the match scene. So far only the top performers of a side,
// which the match-complete screens show.
#include "data/CurrentMatchTeam.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class MatchData : public platform::Component, public platform::SingleInstance<MatchData> {
 public:
  // The live scoreboard, or nullptr before the scene's component is created.
  static MatchData* Instance() { return Get(); }

  // One-day and twenty-over matches rank the innings in progress. A five-day match ranks it when
  // its list is not empty, and from the third innings on also the side's first innings (when
  // not empty). Any other mode ranks only the first innings.
  void UpdateTopThreeBatsmen(CurrentMatchTeam& team) const;
  void UpdateTopThreeBowlers(CurrentMatchTeam& team) const;

 protected:
  void OnCreate() override { ClaimInstance(); }
};
