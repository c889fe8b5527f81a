#pragma once
// One saved single-player match: everything needed to take the match up again at the gate or ball
// where it stood, as one record written to the mode's file. Shared objects are held as copies, so
// every player and ball in it is a record of its own.
#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/MatchGates.h"
#include "data/MatchTypes.h"
#include "data/PF_Player.h"
#include "match/PerBallData.h"
#include "match/Stadium.h"
#include "match/TestMatchPerday.h"
#include "menus/MatchMode.h"

class Save {
 public:
  MatchDifficulty difficultySave = MatchDifficulty::Easy;
  Stadium stadiumSave = Stadium::QBW;
  PitchCondition pitchSave = PitchCondition::Dry;
  DayTime dayTimeSave = DayTime::Day;
  InningType myinningTypeSave = InningType::None;
  MatchTypes matchTypeSave = MatchTypes::None;
  int totalOverSave = 0;
  int oversSave = 0;
  int overBallsSave = 0;
  CurrentMatchTeam myteamSave;
  CurrentMatchTeam enemyteamSave;
  std::vector<PerBallData> PerBallFullOverDataSave;
  PerBallData PreviousBallDataStatsSave;
  bool nextBallFreeHitSave = false;
  CurrentMatchTeam FirstInningsTeamSave;
  CurrentMatchTeam SecondInningsTeamSave;
  CurrentMatchTeam ThirdInningsTeamSave;
  CurrentMatchTeam FourthInningsTeamSave;
  bool isFollowOnSave = false;
  int FollowOnRuns = 0;
  TestMatchPerday day1Save;
  TestMatchPerday day2Save;
  TestMatchPerday day3Save;
  TestMatchPerday day4Save;
  TestMatchPerday day5Save;
  TestMatchPerday currentDaySave;
  InningNumber currentInningSave = InningNumber::FirstInning;
  SessionNumber currentSessionSave = SessionNumber::FirstSession;
  int currentInningNumberSave = 0;
  float targetScoreSave = 0;
  bool lastInningsSave = false;
  OverEndFlow overEndFlowSave = OverEndFlow::none;
  MatchMode matchModeSave = MatchMode::None;
  PF_Player strikerSave;
  PF_Player non_StrikerSave;
  PF_Player bowlerSave;
  PF_Player matchDataLastWicketPlayerSave;
  PF_Player matchDataLastBatsmanSelected;
  PF_Player matchDataLastBowlerSelected;
  float _currentRunRateSave = 0;
  int fieldManagerFieldUnderUseSave = 0;
  int matchDataBattingCardEntryPosSave = 0;
  bool battinginputAIenabledSave = false;
  bool battinginputEnableUserInputSave = false;
  bool matchcontrollerisBowlerSelectedSave = false;
  bool matchcontrollerisBatsmanSelectedSave = false;
  PF_Player matchdataBowlerUsedSave;
  int matchDataOversPerBowlerSave = 0;
  int matchdataBowlerIndexSave = 0;
  int matchdataPercentageOversOfFirstPatchSave = 0;
  int matchdataPercentageOversOfSecondPatchSave = 0;
  int matchdataPercentageOversofThirdPatchSave = 0;
  int matchdataOversOfFirstPatchSave = 0;
  int matchdataOversOfSecondPatchSave = 0;
  int matchdataOversofThirdPatchSave = 0;
  int matchDatacurrentBowlerTestMatchSave = 0;
  int MatchsettingGroundAppliedTextureSave = 0;
  bool MatchdataisInningsCompleteForSave = false;
  bool MatchdataisInningsCompleteTickClicked = false;
  bool MatchdataisInningsDeclaredSave = false;
  std::string matchcontrollerWinnerIsSave;
  int MatchsettingGroundTexturePackSave = 0;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("difficultySave", self.difficultySave);
    f("stadiumSave", self.stadiumSave);
    f("pitchSave", self.pitchSave);
    f("dayTimeSave", self.dayTimeSave);
    f("myinningTypeSave", self.myinningTypeSave);
    f("matchTypeSave", self.matchTypeSave);
    f("totalOverSave", self.totalOverSave);
    f("oversSave", self.oversSave);
    f("overBallsSave", self.overBallsSave);
    f("myteamSave", self.myteamSave);
    f("enemyteamSave", self.enemyteamSave);
    f("PerBallFullOverDataSave", self.PerBallFullOverDataSave);
    f("PreviousBallDataStatsSave", self.PreviousBallDataStatsSave);
    f("nextBallFreeHitSave", self.nextBallFreeHitSave);
    f("FirstInningsTeamSave", self.FirstInningsTeamSave);
    f("SecondInningsTeamSave", self.SecondInningsTeamSave);
    f("ThirdInningsTeamSave", self.ThirdInningsTeamSave);
    f("FourthInningsTeamSave", self.FourthInningsTeamSave);
    f("isFollowOnSave", self.isFollowOnSave);
    f("FollowOnRuns", self.FollowOnRuns);
    f("day1Save", self.day1Save);
    f("day2Save", self.day2Save);
    f("day3Save", self.day3Save);
    f("day4Save", self.day4Save);
    f("day5Save", self.day5Save);
    f("currentDaySave", self.currentDaySave);
    f("currentInningSave", self.currentInningSave);
    f("currentSessionSave", self.currentSessionSave);
    f("currentInningNumberSave", self.currentInningNumberSave);
    f("targetScoreSave", self.targetScoreSave);
    f("lastInningsSave", self.lastInningsSave);
    f("overEndFlowSave", self.overEndFlowSave);
    f("matchModeSave", self.matchModeSave);
    f("strikerSave", self.strikerSave);
    f("non_StrikerSave", self.non_StrikerSave);
    f("bowlerSave", self.bowlerSave);
    f("matchDataLastWicketPlayerSave", self.matchDataLastWicketPlayerSave);
    f("matchDataLastBatsmanSelected", self.matchDataLastBatsmanSelected);
    f("matchDataLastBowlerSelected", self.matchDataLastBowlerSelected);
    f("_currentRunRateSave", self._currentRunRateSave);
    f("fieldManagerFieldUnderUseSave", self.fieldManagerFieldUnderUseSave);
    f("matchDataBattingCardEntryPosSave", self.matchDataBattingCardEntryPosSave);
    f("battinginputAIenabledSave", self.battinginputAIenabledSave);
    f("battinginputEnableUserInputSave", self.battinginputEnableUserInputSave);
    f("matchcontrollerisBowlerSelectedSave", self.matchcontrollerisBowlerSelectedSave);
    f("matchcontrollerisBatsmanSelectedSave", self.matchcontrollerisBatsmanSelectedSave);
    f("matchdataBowlerUsedSave", self.matchdataBowlerUsedSave);
    f("matchDataOversPerBowlerSave", self.matchDataOversPerBowlerSave);
    f("matchdataBowlerIndexSave", self.matchdataBowlerIndexSave);
    f("matchdataPercentageOversOfFirstPatchSave", self.matchdataPercentageOversOfFirstPatchSave);
    f("matchdataPercentageOversOfSecondPatchSave", self.matchdataPercentageOversOfSecondPatchSave);
    f("matchdataPercentageOversofThirdPatchSave", self.matchdataPercentageOversofThirdPatchSave);
    f("matchdataOversOfFirstPatchSave", self.matchdataOversOfFirstPatchSave);
    f("matchdataOversOfSecondPatchSave", self.matchdataOversOfSecondPatchSave);
    f("matchdataOversofThirdPatchSave", self.matchdataOversofThirdPatchSave);
    f("matchDatacurrentBowlerTestMatchSave", self.matchDatacurrentBowlerTestMatchSave);
    f("MatchsettingGroundAppliedTextureSave", self.MatchsettingGroundAppliedTextureSave);
    f("MatchdataisInningsCompleteForSave", self.MatchdataisInningsCompleteForSave);
    f("MatchdataisInningsCompleteTickClicked", self.MatchdataisInningsCompleteTickClicked);
    f("MatchdataisInningsDeclaredSave", self.MatchdataisInningsDeclaredSave);
    f("matchcontrollerWinnerIsSave", self.matchcontrollerWinnerIsSave);
    f("MatchsettingGroundTexturePackSave", self.MatchsettingGroundTexturePackSave);
  }
};
